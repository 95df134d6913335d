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

  private:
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
