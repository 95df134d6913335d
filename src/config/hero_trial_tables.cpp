/*
 * Reads the hero trial's price and its VIP reward tip, giving an empty result when the table data
 * is incomplete.
 */
#include "config/hero_trial_tables.h"

#include "config/world_table_support.h"

namespace config {

std::optional<TrialPrice> trialCost(int64_t roleLevel) {
    const engine::Value row = worldRow("TrialCost", engine::Value(roleLevel));
    // Both amounts must be numbers, so a row lacking one yields no price instead of a price of 0.
    if (!row["coupon"].isNumber() || !row["gold"].isNumber()) return std::nullopt;
    return TrialPrice{row["coupon"].toInt(), row["gold"].toInt()};
}

std::string trialExtraRewardTip(int64_t vipLevel) {
    const engine::Value gate = worldTable("TrialCostant")["extra_reward_vip2"];
    const engine::Value tip = worldTable("TrialStrConst")["extra_reward_tip"];
    if (!gate.isNumber() || !tip.isText() || vipLevel < gate.toInt()) return {};
    return tip.textRef();
}

}  // namespace config
