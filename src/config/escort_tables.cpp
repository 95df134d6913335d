/*
 * Answers questions about the escort dungeon's floors and its rank awards straight from the
 * tables, holding no state. The award items and the title both go through escortRankBand, so they
 * come from the same band of a rank.
 */
#include "config/escort_tables.h"

namespace config {

namespace {

using engine::Value;

}  // namespace

std::optional<std::string> escortFloorName(int64_t floor) {
    const Value name = worldRow("DungeonEscortFloorScene", Value(floor))["scene_name"];
    if (!name.isText()) return std::nullopt;
    return name.textRef();
}

std::vector<int64_t> escortRouteStops(int64_t floor) {
    const Value points = worldRow("DungeonEscortFloor", Value(floor))["list"];
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= points.size(); ++i)
        if (points[i]["boss_index"].toInt(0) > 0 && points[i]["dx"].isNumber())
            out.push_back(points[i]["dx"].toInt());
    return out;
}

bool escortHasNextFloor(int64_t floor) {
    // Compares with the number of rows, so floors must be numbered from 1 without gaps: with 5
    // rows, floor 4 has a next one and floor 5 has none.
    return floor < worldTable("DungeonEscortFloorScene").size();
}

Value escortRankBand(int64_t rank) {
    return firstBandRow("DungeonEscortRank", worldTable("DungeonEscortRank"), "rank1", "rank2",
                        rank, true);
}

std::vector<AwardCell> escortRankItems(int64_t rank) {
    std::vector<AwardCell> out;
    appendItemCells(out, escortRankBand(rank)["items"]);
    return out;
}

int64_t escortRankTitle(int64_t rank) {
    return escortRankBand(rank)["title"].toInt(0);
}

}  // namespace config
