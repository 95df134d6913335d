#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The three demon towers by dungeon bid: 40001 DungeonTower ("镇妖塔"), 40002
// DungeonTowerHard ("玲珑塔"), 40003 DungeonTowerVeryHard ("通天塔").

// The floor record at that position of the tower's list; nil for another bid or floor.
engine::Value towerFloor(int64_t dungeonBid, int64_t floor);
// The tab name of a tower; empty for another bid.
std::string towerName(int64_t dungeonBid);
// Floors of a tower screen (#DungeonTower).
int64_t towerFloorCount();
// "%s-第%s层": the dungeon's name (or "镇妖塔" without a row) and the floor in Chinese numerals.
std::string towerSideTitle(int64_t dungeonBid, int64_t floor);
// "%s第%s层 - 首次通过奖励" with the tower's name and the floor in Chinese numerals.
std::string towerRewardTitle(int64_t dungeonBid, int64_t floor);
// The first-pass reward: clear_item entries, then clear_asset entries.
std::vector<AwardCell> towerFirstPassRewards(int64_t dungeonBid, int64_t floor);
// The drop preview: drop_show ids that have an item record, in list order.
std::vector<int64_t> towerDropItems(int64_t dungeonBid, int64_t floor);
// "挑战下一层" is offered while the cleared floor is below the top floor.
bool towerHasNextFloor(int64_t floor);
// The passage into the following floor: map element and position; none at the top.
struct TowerPassage {
    int64_t elementId = 0;
    int64_t x = 0;
    int64_t y = 0;
};
std::optional<TowerPassage> towerNextPassage(int64_t dungeonBid, int64_t clearedFloor);

}  // namespace config
