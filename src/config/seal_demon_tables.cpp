/*
 * Looks up texts, target looks and rank rewards of two holiday dungeons, each lookup with its own
 * answer for a missing row.
 */
#include "config/seal_demon_tables.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kDefaultTargetColor = 310;

}  // namespace

std::string sealDemonFloorText(int64_t dungeonBid, int64_t floor) {
    const Value text = worldTable("DungeonSealDemon2NormalDesc")[dungeonBid][floor];
    return text.isText() ? text.textRef() : std::string();
}

int64_t zhongqiuTargetColor(int64_t monsterId) {
    const Value row = worldRow("DungeonZhongqiuMon", Value(monsterId));
    if (row.isNil()) return kDefaultTargetColor;
    // A row without a usable color falls back to the same 310 as a missing row.
    return row["color"].toInt(kDefaultTargetColor);
}

std::string zhongqiuTargetImage(int64_t monsterId) {
    return worldRow("DungeonZhongqiuMon", Value(monsterId))["png"].toText();
}

std::optional<std::vector<AwardCell>> zhongqiuRankRewards(int64_t rank) {
    const Value row = worldRow("DungeonZhongqiuRank", Value(rank));
    // No row gives nullopt, which callers can tell apart from a row whose reward list is empty.
    if (row.isNil()) return std::nullopt;
    std::vector<AwardCell> out;
    appendAssetCells(out, row["assets"]);
    appendItemCells(out, row["items"]);
    return out;
}

}  // namespace config
