/*
 * Reads the rune tower's design tables by heaven, palace or dungeon bid and turns missing rows
 * into nil, 0 or empty results.
 */
#include "config/rune_tower_tables.h"

#include "config/world_table_support.h"

namespace config {

namespace {

using engine::Value;

}  // namespace

Value runePalace(int64_t heaven, int64_t palace) {
    const Value record = worldRow("DungRuneFloor", Value(heaven))[palace];
    // Anything but a table becomes nil, so callers need just one test for a missing palace.
    return record.isTable() ? record : Value();
}

int64_t runeHeavenBid(int64_t heaven) {
    const Value palaces = worldRow("DungRuneFloor", Value(heaven));
    // Palaces count from 1, and the first with a numeric dung_bid answers for the whole heaven.
    for (int64_t i = 1; i <= palaces.size(); ++i)
        if (palaces[i]["dung_bid"].isNumber()) return palaces[i]["dung_bid"].toInt();
    return 0;
}

int64_t runeNextHeaven(int64_t heaven) {
    return worldTable("DungRuneTower")[heaven].toInt(0);
}

std::vector<std::string> runePalaceNames(int64_t dungeonBid) {
    const Value names = worldTable("DungRuneFloorName")[dungeonBid];
    std::vector<std::string> out;
    for (int64_t i = 1; i <= names.size(); ++i)
        out.push_back(names[i].toText());
    return out;
}

std::string runeClearConditionText(const std::string& name, int64_t arg,
                                   const std::string& careerName) {
    const Value desc = worldRow("DungRuneClearConds", Value(name))["desc"];
    if (!desc.isText()) return {};
    std::vector<std::string> args = {std::to_string(arg)};
    // The order matters: the number fills the first placeholder and the career name the second.
    if (name == "career_unit") args.push_back(careerName);
    return fillDesignText(desc.textRef(), args);
}

}  // namespace config
