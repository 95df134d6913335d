/*
 * Maps a tower's dungeon bid to its floor table and builds the titles, reward cells, drop preview
 * and next passage from that floor's row. A small fixed array ties bid, table and display name
 * together, and unknown bids fall through to nil or empty results. Floor numbers are used directly
 * as row keys.
 */
#include "config/dungeon_tower_tables.h"

#include "config/dungeon_tables.h"
#include "config/item_table.h"

namespace config {

namespace {

using engine::Value;

struct Tower {
    int64_t bid;
    const char* table;
    const char* name;
};
constexpr Tower kTowers[] = {{40001, "DungeonTower", "镇妖塔"},
                             {40002, "DungeonTowerHard", "玲珑塔"},
                             {40003, "DungeonTowerVeryHard", "通天塔"}};

// The pointer refers to the constant array, so it stays valid for the whole run; callers must
// check for null.
const Tower* towerOf(int64_t bid) {
    for (const Tower& t : kTowers)
        if (t.bid == bid) return &t;
    return nullptr;
}

}  // namespace

Value towerFloor(int64_t dungeonBid, int64_t floor) {
    const Tower* tower = towerOf(dungeonBid);
    return tower ? worldRow(tower->table, Value(floor)) : Value();
}

std::string towerName(int64_t dungeonBid) {
    const Tower* tower = towerOf(dungeonBid);
    return tower ? tower->name : "";
}

// This one table sets the length for all three towers, so their floor lists have to be equally
// long.
int64_t towerFloorCount() {
    return worldTable("DungeonTower").size();
}

// The name comes from the dungeon row here, while towerRewardTitle takes it from the fixed array,
// so renaming a tower means changing both.
std::string towerSideTitle(int64_t dungeonBid, int64_t floor) {
    const Value row = dungeonRow(dungeonBid);
    const std::string name = row.isNil() ? std::string("镇妖塔") : row["name"].toText();
    return fillDesignText("%s-第%s层", {name, chineseNumeral(floor)});
}

std::string towerRewardTitle(int64_t dungeonBid, int64_t floor) {
    return fillDesignText("%s第%s层 - 首次通过奖励",
                          {towerName(dungeonBid), chineseNumeral(floor)});
}

std::vector<AwardCell> towerFirstPassRewards(int64_t dungeonBid, int64_t floor) {
    const Value record = towerFloor(dungeonBid, floor);
    std::vector<AwardCell> out;
    appendItemCells(out, record["clear_item"]);
    appendAssetCells(out, record["clear_asset"]);
    return out;
}

std::vector<int64_t> towerDropItems(int64_t dungeonBid, int64_t floor) {
    const Value drops = towerFloor(dungeonBid, floor)["drop_show"];
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= drops.size(); ++i)
        if (drops[i].isNumber() && ItemTable::hasRow(drops[i].toInt()))
            out.push_back(drops[i].toInt());
    return out;
}

bool towerHasNextFloor(int64_t floor) {
    return floor < towerFloorCount();
}

std::optional<TowerPassage> towerNextPassage(int64_t dungeonBid, int64_t clearedFloor) {
    if (!towerHasNextFloor(clearedFloor)) return std::nullopt;
    // The passage is stored with the floor it leads into: after clearing floor 4, next_elem of row
    // 5 is read. Without a numeric element id there is no passage, while missing coordinates read
    // as 0.
    const Value elem = towerFloor(dungeonBid, clearedFloor + 1)["next_elem"];
    if (!elem[1].isNumber()) return std::nullopt;
    return TowerPassage{elem[1].toInt(), elem[2].toInt(0), elem[3].toInt(0)};
}

}  // namespace config
