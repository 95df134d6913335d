#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class ArenaCtrl;

// One first-entry reward of the arena info: a threshold of ArenaRangeAward and its state
// (1 claimable, 2 claimed, other values shown only).
struct ArenaRewardState {
    int64_t rank = 0;
    int64_t state = 0;
};

// The last successful 17901.
struct ArenaInfo {
    bool received = false;
    int64_t rank = 0;
    int64_t rest_times = 0;
    int64_t buy_times = 0;
    int64_t delay_sec = 0;
    std::vector<ArenaRewardState> reward_list;
};

// One opponent of 17902.
struct ArenaRankRow {
    int64_t rank = 0;
    std::string name;  // as received: a trailing "#" is a marker the screens take off
    int64_t lev = 0;
    int64_t career = 0;
    int64_t sex = 0;
    int64_t power = 0;
    int64_t bid = 0;
};

// One battle report of 17903: type 1 won and 2 lost as challenger, 3 won and 4 lost as
// defender; rank is the own place after the fight.
struct ArenaReportVo {
    int64_t time = 0;
    int64_t type = 0;
    std::string name;
    int64_t rank = 0;
};

// The ranked arena's state: the own place, challenges left and bought, the cooldown, the
// opponents, the reports and the report hint; the prices and the daily prestige come from the
// design tables' readers. Set up at the first scene start of a run (17901 asked then); only
// messages change it afterwards.
class ArenaModel : public base::Controller<ArenaModel> {
  public:
    struct TYPE {
        static constexpr int64_t ARENAVIEW = 1;
        static constexpr int64_t JINGJI = 2;
    };
    // The most rows a list of the server makes: the opponents and reports each make a row, the
    // first-entry rewards are a handful of thresholds.
    static constexpr size_t kMaxOpponents = 100;
    static constexpr size_t kMaxReports = 100;
    static constexpr size_t kMaxRewardRows = 32;

    // ---- requests (the controller's senders)
    void request17901() const;
    void request17902() const;
    void request17903() const;
    void request17904(int64_t rank, int64_t bid) const;
    void request17905() const;
    void request17906() const;
    void request17907() const;
    void request17908(int64_t rank) const;

    // ---- setters (the controller's handlers call them)
    void setArenaInfo(const engine::Value& record);
    void setRList(const engine::Value& record);
    void setReportInfo(const engine::Value& list);
    void updateTimes(const engine::Value& record);
    void updateCDTime(const engine::Value& record);
    void ticketCDTime();
    void setTishi(bool flag);
    void setOpenType(std::optional<int64_t> type);

    // ---- getters
    const ArenaInfo& getArenaInfo() const { return arenaInfo; }
    int64_t getOwerRank() const { return owerRank; }
    int64_t getLeftTimes() const { return leftTimes; }
    int64_t getHasBuyTimes() const { return hasBuyTimesNum; }
    int64_t getCDTime() const { return cdTime; }
    const std::vector<ArenaRankRow>& getRList() const { return rList; }
    const std::vector<ArenaReportVo>& getReportInfo() const { return arenaReport; }
    bool getTishi() const { return useTishi; }
    int64_t getOpenType() const { return type; }

    // ---- rules
    // Ingots of the next extra challenge; none past the end of the price list.
    std::optional<int64_t> getBuyTimesCost() const;
    // Ingots to clear the cooldown: the per-minute price times the started minutes.
    int64_t getCDTimeCost() const;
    // The daily prestige row {start_index, end_index, cent} of a place; nil without one.
    engine::Value getAwardByRank(int64_t rank) const;

    // ---- the screens' bindings, one handle per name
    // Unbinds the handle stored under the name, binds the function and stores its handle.
    void bindViewEvent(const std::string& name, const char* event, services::GlobalEvent::Fn fn);
    // Unbinds the handle stored under the name, when there is one.
    void clearViewEventId(const std::string& name);
    bool hasViewEvent(const std::string& name) const { return viewEvents_.contains(name); }

    // The red dot of the main-screen icon "arena"; nothing without the icon.
    void iconRedPoint(bool on) const;

    // Whether the first scene start of the run was seen (the state was set up).
    bool isConfigured() const { return configured_; }

  private:
    friend class base::Controller<ArenaModel>;
    ArenaModel();
    void config() override;
    void configData();

    ArenaCtrl* ctrl = nullptr;
    int64_t type = TYPE::ARENAVIEW;
    ArenaInfo arenaInfo;
    int64_t leftTimes = 0;
    int64_t hasBuyTimesNum = 0;
    int64_t cdTime = 0;
    int64_t owerRank = 0;
    std::vector<ArenaRankRow> rList;
    std::vector<ArenaReportVo> arenaReport;
    bool useTishi = false;

    bool configured_ = false;
    services::GlobalEvent::Handle sceneStart_ = 0;
    std::map<std::string, services::GlobalEvent::Handle> viewEvents_;
};

}  // namespace game
