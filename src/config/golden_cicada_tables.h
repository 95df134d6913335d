#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The golden cicada dungeon (DunEscort2*).

// The role's level group: the position of the first group holding the level, 0 for none.
int64_t cicadaLevelGroup(int64_t roleLevel);
// The local ranking list of a group (440, 441, 442; 440 for no group) and the request that
// asks for the group's ranking (19814, 19815, 19816; 0 for no group).
int64_t cicadaRankingList(int64_t group);
int64_t cicadaRankingRequest(int64_t group);
// The rank reward rows of the role's level band, in list order.
std::vector<engine::Value> cicadaPreviewRows(int64_t roleLevel);
// The items then the assets of the first of those rows holding the rank; empty for none.
std::vector<AwardCell> cicadaCurrentRewards(int64_t roleLevel, int64_t rank);
// The bonus line: the sum of desc_val over the held supplies of that id.
int64_t cicadaSupplyBonus(int64_t supplyId, const std::vector<int64_t>& heldSupplyIds);
// A supply card's text: desc with desc_val in place of "%s".
std::string cicadaSupplyText(int64_t supplyId);
// The free mark shows while the remaining count is at least daily_cnt.
bool cicadaFreeMark(int64_t remaining);
// The daily preview of a weekday (1 Monday to 7 Sunday): item ids, asset codes or asset words
// with counts; empty for a day without a list.
std::vector<AwardCell> cicadaDayRewards(int64_t weekday);

}  // namespace config
