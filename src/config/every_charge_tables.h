#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The daily recharge. The caller chooses the edition column ("normal", "udra" ...).
// The tiers of a day of EveryCharge (an ordered list, tier n at position n); nil beyond the
// column's last day.
engine::Value everyChargeDay(const std::string& column, int64_t day);
// The gold to recharge in one day to reach a tier (TypeGold); 0 when missing.
int64_t everyChargeTierGold(const std::string& column, int64_t tier);
// Whether reward cell `position` (from 1) of a tier carries the highlight: effect_pos has an
// entry at that position.
bool everyChargeHighlighted(const engine::Value& tier, int64_t position);
// The reward row of the event page for a tier: the senior item (with distinguish_career above 0
// the first whose fourth value is the role's career, else the first) when senior_item is not
// empty, then every reward item, then the coins as the asset "coin" when coin is above 0.
std::vector<AwardCell> everyChargeRewardRow(const engine::Value& tier, int64_t career);

}  // namespace config
