#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The escort dungeon.

// The floor's name; none for a floor without a record (the label stays as it is).
std::optional<std::string> escortFloorName(int64_t floor);
// The route strip: the dx of every point of the floor that has a boss, in list order.
std::vector<int64_t> escortRouteStops(int64_t floor);
// "继续前行" is offered while the finished floor is below the last floor.
bool escortHasNextFloor(int64_t floor);
// The weekly rank band holding a rank (0 is unranked); nil for none.
engine::Value escortRankBand(int64_t rank);
std::vector<AwardCell> escortRankItems(int64_t rank);
int64_t escortRankTitle(int64_t rank);  // 0 for none

}  // namespace config
