/*
 * Declares the one shared store that the goal rows and windows query; the private constructor and
 * deleted copies leave getInstance as the way in. Rows keep no status, so GoalVO::getStatus comes
 * back here with a task id, a day or a charge type. The main panel waits for hasState before it
 * reads currentDay, and the offer unit takes its purchase record and count from getDailyData and
 * getShopItemNum.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "game/dailygoal/goal_vo.h"

namespace game {

// The registration goals' state: the rows of every day built once from the design tables, the
// last server state (17110) with the claims and pushes since, and the answers the window asks.
class GoalModel {
  public:
    static GoalModel& getInstance();
    GoalModel(const GoalModel&) = delete;
    GoalModel& operator=(const GoalModel&) = delete;

    // GoalVO::getStatus switches on these. Today and Grow rows share one lookup by task id, Daily
    // rows branch again on DailyGroup, and a Discount row falls to the default and reports 0.
    struct GroupTab {
        static constexpr int64_t Daily = 1;
        static constexpr int64_t Today = 2;
        static constexpr int64_t Grow = 3;
        static constexpr int64_t Discount = 4;
    };
    struct DailyGroup {
        static constexpr int64_t Login = 1;
        static constexpr int64_t Level = 2;
        static constexpr int64_t Charge = 3;
    };
    static constexpr int64_t kDefaultTotal = 14;

    static int64_t totalDays();
    engine::Value getPageTabList() const;
    const std::map<int64_t, std::map<int64_t, std::vector<GoalVOPtr>>>& getDayList();
    std::vector<GoalVOPtr> getDayGroup(int64_t day, int64_t group);
    std::string getGroupName(int64_t day, int64_t group);

    void setSourceData(const engine::Value& answer);
    const engine::Value& getSourceData() const { return source_data; }
    bool hasState() const { return source_data.isTable(); }
    void setTargetNum(int64_t former, int64_t latter);
    int64_t currentDay() const;

    bool isDayOpen(int64_t day, bool tell = false) const;
    bool isOutOfDay(std::optional<int64_t> day) const;
    engine::Value getDailyData(int64_t day) const;
    // GoalBuyUnit subtracts this from the offer's limit: with a limit of 50 and 12 here, 38 stay
    // on sale.
    int64_t getShopItemNum(int64_t day) const;
    bool afterBuySuccess(int64_t day);

    engine::Value getGoalData(int64_t taskId) const;
    void setGoalData(int64_t taskId, int64_t status);
    // An empty result is distinct from a status of 0, though GoalVO::getStatus folds both into 0.
    std::optional<int64_t> getLoginData(int64_t day) const;
    void setLoginData(int64_t day, int64_t status);
    std::optional<int64_t> getLevelData(int64_t day) const;
    void setLevelData(int64_t day, int64_t status);

    bool isGainLogin(int64_t day) const;
    bool isGainLevel(int64_t day) const;
    bool isGainToday(int64_t day);
    bool isGainGrow(int64_t day);
    bool isChargeDay(int64_t day) const;
    bool isGainGroupToday(int64_t day) const;
    bool isGainInDay(int64_t day);
    // The main panel uses only the bool, for the dot on its first page tab and the particle on the
    // matching activity icon.
    std::pair<int64_t, bool> getFormerGainDay();
    std::pair<int64_t, bool> getLatterGainDay();

    // The track's targets with their `rate`.
    engine::Value getTaskProgress(int64_t track) const;
    bool isProgressGain(int64_t track, int64_t targetId) const;
    void setProgressId(int64_t track, int64_t targetId);
    // Whether the target can be claimed now.
    bool isProgressReady(int64_t track, int64_t targetId) const;

    // Despite the question in its name this stores the flag. Until it is first called the getter
    // returns an empty optional, so "not told yet" differs from false.
    void isOpenQitian(bool flag) { is_open_qitian = flag; }
    std::optional<bool> getQitianStatus() const { return is_open_qitian; }
    void isOpenShisitian(bool flag) { is_open_shisitian = flag; }
    std::optional<bool> getShisitianStatus() const { return is_open_shisitian; }

    // Charge rows: the status of a charge type on the daily recharge model.
    static int64_t chargeStatus(int64_t type);
    // Drops the server state, the rows and the icon flags (a director reset).
    void reset();

  private:
    GoalModel() = default;
    bool anyTaskGain(int64_t day, int64_t group);
    std::pair<int64_t, bool> firstGainDay(int64_t from, int64_t to);
    static std::optional<int64_t> rechargeDay();

    engine::Value source_data;
    std::set<int64_t> formerTargetList;
    std::set<int64_t> latterTargetList;
    std::vector<engine::Value> dailyGoalList;
    std::map<int64_t, int64_t> loginGoalList;
    std::map<int64_t, int64_t> levelGoalList;
    std::map<int64_t, engine::Value> dailyTaskList;
    std::map<int64_t, int64_t> shopLimitList;
    std::map<int64_t, std::map<int64_t, std::vector<GoalVOPtr>>> dayList;
    // An empty dayList alone cannot tell rows not yet built from a build that gave none; this flag
    // can.
    bool dayListBuilt = false;
    std::optional<bool> is_open_qitian;
    std::optional<bool> is_open_shisitian;
};

}  // namespace game
