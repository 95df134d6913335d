#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// The val of a code of a bowl's constants table ("ErnieEqmAncientConstant", "lev_limit"); nil
// without the row.
engine::Value ernieConstant(const char* table, const std::string& code);
// The ancient bowl opens from its lev_limit; the toast below it (palette colour given by the
// caller).
bool ancientBowlOpen(int64_t roleLevel);
std::string ancientBowlLockedText(const std::string& colour);

// The reward at a grid position: the position table's id, then that row of the reward table;
// nil when either is missing.
engine::Value ernieRewardAt(const char* positionTable, const char* rewardTable, int64_t position);
// The price of a number of draws (1, 10, 50) of a price table: act_gold during a promotion,
// cost_gold otherwise; -1 without the row.
int64_t erniePrice(const char* priceTable, int64_t draws, bool promotion);

}  // namespace config
