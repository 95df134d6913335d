/*
 * Answers level, scene and reward-time questions from AnimalFightConst and AnimalFightGroup,
 * asking Config for a table when it is needed and holding no state between calls.
 */
#include "config/beast_fight_tables.h"

#include "base/lazy_loader.h"
#include "config/weekly_schedule.h"

namespace config {

namespace {

using engine::Value;

Value constants() {
    return base::Config::get("AnimalFightConst");
}

}  // namespace

bool beastFightIconAllowed(bool switchOn, int64_t roleLev) {
    // Without lev_limit the gate stands at level 108.
    return switchOn && roleLev >= constants()["lev_limit"].toInt(108);
}

bool beastFightButtonInScene(int64_t sceneId) {
    const Value& map = constants()["ready_map_bid"];
    return map.isNumber() && map.toInt() == sceneId;
}

Value beastFightGroup(int64_t roleLev) {
    const Value groups = base::Config::get("AnimalFightGroup");
    for (int64_t i = 1; i <= groups.size(); ++i) {
        const Value& g = groups[i];
        // The first matching row wins; a row without max_lev ends at 0 and so holds no positive
        // level.
        if (g["min_lev"].toInt(1) <= roleLev && roleLev <= g["max_lev"].toInt(0)) return g;
    }
    return Value();
}

std::optional<int64_t> beastFightNextReward(int64_t now) {
    return nextWeeklyMoment(constants()["reward_time"], now);
}

}  // namespace config
