#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace game {

class DungeonCtrl;

// ---- single dungeons (VIP and fly-up series)
// The two series of single dungeons; each keeps its own records, queue and reset cap.
enum class SingleSeries { Vip = 0, FlyUp = 1 };

// The server's record of one single dungeon for today. A field the server has not sent yet is
// absent; a later record overwrites only the fields it carries.
struct VipTimesVo {
    int64_t bid = 0;
    std::optional<int64_t> enter_count;      // entries used today
    std::optional<int64_t> buy_count;        // resets bought today
    std::optional<int64_t> time;             // start of the running sweep, server seconds
    std::optional<int64_t> is_finish;        // 0 while a sweep runs
    std::optional<int64_t> vip_diamond_cnt;  // extra entries of a diamond VIP
    // Takes the fields that read as integers; the others keep their values.
    void merge(const engine::Value& record);
};

// One dungeon's counts for the screens: entries left and allowed, resets still buyable and the
// sweep state (0 nothing to sweep, 1 can be swept, 2 sweeping).
struct VipTimesObj {
    int64_t curCount = 0;
    int64_t ownCount = 0;
    int64_t resetCount = 0;
    int64_t status = 0;
    bool operator==(const VipTimesObj&) const = default;
};

// Counts under two keys (chapter and mode, kind and dungeon).
using CountTable = std::map<int64_t, std::map<int64_t, int64_t>>;
// The count under both keys; nullopt when either is missing.
std::optional<int64_t> findCount(const CountTable& table, int64_t outer, int64_t inner);

// The player's dungeon progress as the server reports it: passed dungeons with their stars,
// the stars per chapter and mode, the claimed chapter boxes (not loaded until the first answer)
// and the entry counts bought. A mirror only: every decision is the server's.
class DungeonData {
  public:
    explicit DungeonData(DungeonCtrl* ctrl = nullptr);

    bool isDungPass(int64_t bid) const;
    // Passed, or its predecessor (prev) is 0 or passed.
    bool isDungCross(int64_t bid) const;
    // The last open bid of the list; nullopt when none is.
    std::optional<int64_t> getTopDungBid(const std::vector<int64_t>& bids) const;
    // The pass record {bid, star}; nil when not passed.
    engine::Value getDungStar(int64_t bid) const;
    void setDungStar(int64_t bid, int64_t star);
    // Replaces every pass record (13010's bids, as received).
    void setPassList(const engine::Value& bids);

    std::optional<int64_t> getChapterStar(int64_t chapter, int64_t flag) const;
    void setChapterStar(int64_t chapter, int64_t star, int64_t flag);
    void clearChapterStars() { chap_star_list.clear(); }

    // "<chapter>_<flag>_<step>".
    static std::string boxKey(int64_t chapter, int64_t flag, int64_t step);
    // True when claimed; nullopt otherwise, also before the claimed boxes are loaded.
    std::optional<bool> getBoxIsGain(int64_t chapter, int64_t flag, int64_t step) const;
    void saveGainBox(int64_t chapter, int64_t flag, int64_t step);
    bool boxesLoaded() const { return chap_box_list.has_value(); }
    // Marks the claimed boxes loaded with nothing claimed, unless they are loaded.
    void markBoxesLoaded();

    // The entry count of a dungeon after a purchase (13004); nullopt before any.
    std::optional<int64_t> getEntryCount(int64_t bid) const;
    void setEntryCount(int64_t bid, int64_t count) { entry_counts[bid] = count; }

    // ---- four-door dungeon: the question asked, the gates' progress and the floors
    void setQuestion(const engine::Value& row, int64_t id, int64_t npcBid, const std::string& from);
    const engine::Value& getQuestion() const { return questionData; }
    std::optional<int64_t> getQuestionId() const { return questionId; }
    std::optional<int64_t> getQuestionNpc() const { return doorNpcBid; }
    const std::string& getQuestionFrom() const { return questionFrom; }
    void setDoorAnswerData(const engine::Value& record);  // nil clears
    // (answered, all) of the question NPCs; (0, 0) without a record.
    std::pair<int64_t, int64_t> getDoorCount() const;
    bool getDoorisAnswered(int64_t npcBid) const;
    // The open NPC in the scene with the smallest x.
    std::optional<int64_t> getDoorNpc() const;
    // The verse state of the White Tiger gate.
    struct PoemState {
        int64_t winId = 0;
        int64_t lostId = 0;  // -1 none, 0 before the first update
        int64_t round = 1;
        int64_t veseId = 0;
        bool finish = false;
    };
    void setDoorPoemData(const engine::Value& record);  // nil clears
    const std::optional<PoemState>& getDoorPoemData() const { return poemData; }
    void setSMZTimes(const engine::Value& list);
    // Four rows {left count, opening level (0 when open)}; nullopt before the first 13073.
    std::optional<std::vector<std::pair<int64_t, int64_t>>> getSmzTimes() const;
    // The world level opening each of the four floors, -1 for none.
    const std::vector<int64_t>& getSMZOpenLev();
    static int64_t getDoorFloor();
    static std::optional<int64_t> getNextFloor();
    // ---- single dungeons (VIP and fly-up series; the fly-up twins end in 2)
    static std::vector<int64_t> getVipDungenList();
    static std::vector<int64_t> getVipDungenList2();
    const VipTimesVo* getVipTimes(int64_t bid) const;
    const VipTimesVo* getVipTimes2(int64_t bid) const;
    // Merges the record's fields into the stored record of its bid (made when new).
    void setVipTimes(const engine::Value& record);
    void setVipTimes2(const engine::Value& record);
    // The price row of the n-th reset of a day, or nil.
    static engine::Value getVipBuyConf(int64_t n);
    static engine::Value getVipBuyConf2(int64_t n);
    int64_t getVipBuyCount();
    int64_t getVipBuyCount2();
    void setSweepTimes(int64_t bid, int64_t time);
    void setSweepTimes2(int64_t bid, int64_t time);
    void setSweepFinish(int64_t bid, int64_t flag);
    void setSweepFinish2(int64_t bid, int64_t flag);
    // The one-key queue, kept in ascending bid order; empty before the first queue arrives.
    void setAutoSweepList(std::vector<int64_t> list);
    void setAutoSweepList2(std::vector<int64_t> list);
    const std::vector<int64_t>& getAutoSweepList() const;
    const std::vector<int64_t>& getAutoSweepList2() const;
    void delSweepDung(int64_t bid);
    void delSweepDung2(int64_t bid);
    // The first queued bid, -1 for none.
    int64_t getAutoFirstOne() const;
    int64_t getAutoFirstOne2() const;
    bool autoSweepEnabled(int64_t bid) const;
    bool autoSweepEnabled2(int64_t bid) const;
    // The bids whose summary status is 1, in list order.
    std::vector<int64_t> getSweepList();
    std::vector<int64_t> getSweepList2();
    // A bid whose sweep runs, 0 for none.
    int64_t getRunningOne() const;
    int64_t getRunningOne2() const;
    VipTimesObj getVipTimesObj(int64_t bid);
    VipTimesObj getVipTimesObj2(int64_t bid);
    std::vector<VipTimesObj> getVipAllJoinData();
    std::vector<VipTimesObj> getVipAllJoinData2();
    // Whether a dungeon not entered today may be swept.
    static bool isAutoSweepLev(int64_t levelLow);
    static bool isAutoSweepLev2(int64_t levelLow, int64_t flyLev);

    // The series-generic forms of the twins above.
    static std::vector<int64_t> singleList(SingleSeries series);
    const VipTimesVo* singleTimes(SingleSeries series, int64_t bid) const;
    void mergeSingleTimes(SingleSeries series, const engine::Value& record);
    int64_t singleBuyCount(SingleSeries series);
    void setSingleSweepTime(SingleSeries series, int64_t bid, int64_t time);
    void setSingleSweepFinish(SingleSeries series, int64_t bid, int64_t flag);
    void setSingleQueue(SingleSeries series, std::vector<int64_t> list);
    const std::vector<int64_t>& singleQueue(SingleSeries series) const;
    void removeFromSingleQueue(SingleSeries series, int64_t bid);
    int64_t singleRunning(SingleSeries series) const;
    VipTimesObj singleTimesObj(SingleSeries series, int64_t bid);
    std::vector<int64_t> singleSweepable(SingleSeries series);
    // Seconds left of the dungeon's running sweep at server time `now`, floored; nullopt when
    // no sweep of it runs or its start is unknown.
    std::optional<int64_t> singleSweepLeft(SingleSeries series, int64_t bid, double now) const;
    // The gold that finishing its running sweep at once costs at `now`: the sweep row's price
    // per started minute left (0 once no time is left); nullopt when no sweep of it runs.
    std::optional<int64_t> singleSpeedCost(SingleSeries series, int64_t bid, double now) const;

  private:
    struct SingleState {
        std::map<int64_t, VipTimesVo> timeD;
        std::optional<std::vector<int64_t>> sweep_list;
        std::optional<int64_t> vipTotalCount;
    };
    SingleState& single(SingleSeries series) { return singles_[static_cast<size_t>(series)]; }
    const SingleState& single(SingleSeries series) const {
        return singles_[static_cast<size_t>(series)];
    }
    bool singleGate(SingleSeries series, int64_t bid) const;

    SingleState singles_[2];

    std::map<int64_t, engine::Value> pass_list;
    CountTable chap_star_list;
    std::optional<std::set<std::string>> chap_box_list;
    std::map<int64_t, int64_t> entry_counts;
    // Four-door state.
    engine::Value questionData;
    std::optional<int64_t> questionId;
    std::optional<int64_t> doorNpcBid;
    std::string questionFrom;
    engine::Value doorAnswerData;
    std::optional<PoemState> poemData;
    engine::Value smzTimeData;
    std::vector<int64_t> smzOpen;
};

}  // namespace game
