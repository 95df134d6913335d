/*
 * Reads guild positions and rights from their tables. The right and sex checks both search a list
 * in the position's row, so a position without a row allows nothing.
 */
#include "config/guild_tables.h"

#include "base/lazy_loader.h"

namespace config {

namespace {

using engine::Value;

// The default INT64_MIN keeps an entry that is not a number from matching a real value such as sex
// 0.
bool listHolds(const Value& list, int64_t n) {
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].toInt(INT64_MIN) == n) return true;
    return false;
}

}  // namespace

Value guildPosition(int64_t position) {
    const Value& row = base::Config::get("Guild_position")[position];
    return row.isTable() ? row : Value();
}

Value guildRight(int64_t rightId) {
    const Value& row = base::Config::get("Guild_limit")[rightId];
    return row.isTable() ? row : Value();
}

int64_t guildRightId(const std::string& flag) {
    const Value rights = base::Config::get("Guild_limit");
    // A matching row without an id answers with its place in the list.
    for (int64_t i = 1; i <= rights.size(); ++i)
        if (rights[i]["flag"].textRef() == flag) return rights[i]["id"].toInt(i);
    return 0;
}

bool guildPositionHasRight(int64_t position, int64_t rightId) {
    return listHolds(guildPosition(position)["limit"], rightId);
}

std::string guildJobName(int64_t position) {
    if (position < 1 || position > 3) return {};
    return guildPosition(position)["name"].toText();
}

bool guildPositionAllowsSex(int64_t position, int64_t sex) {
    return listHolds(guildPosition(position)["sex"], sex);
}

}  // namespace config
