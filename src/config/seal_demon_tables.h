#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/world_table_support.h"

namespace config {

// The seal-demon and mid-autumn holiday dungeons.

// The target text of a seal-demon floor (second version); empty when the dungeon or the floor
// has none.
std::string sealDemonFloorText(int64_t dungeonBid, int64_t floor);

// The palette index in which a mid-autumn target is named: its row's color, 310 without a row.
int64_t zhongqiuTargetColor(int64_t monsterId);
// The target card's background image; empty for a monster without a row.
std::string zhongqiuTargetImage(int64_t monsterId);
// The settlement's expected rank reward: assets (by code) then items; none for a rank without
// a row ("未进入前10，暂无排名奖励！").
std::optional<std::vector<AwardCell>> zhongqiuRankRewards(int64_t rank);

}  // namespace config
