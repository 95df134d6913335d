/*
 * Reads numbers from config tables and from globals, with an empty optional standing for a value
 * that is absent or not a number, and uses such globals to tell which guild-war scene an id is.
 */
#include "game/activity/activity_tools.h"

#include "base/lazy_loader.h"
#include "engine/core/value.h"

namespace game::activity_tools {

using engine::Value;

std::optional<int64_t> sceneMapType(int64_t bid) {
    if (bid == 0) return std::nullopt;
    const Value row = base::Config::get("Map")[bid];
    if (!row.isTable()) return std::nullopt;
    return row["type"].toInt(0);
}

std::optional<int64_t> designLevel(const char* table, const char* field) {
    Value v = base::Config::get(table)[field];
    if (v.isTable()) v = v["val"];
    return v.isNumber() ? std::optional(v.toInt()) : std::nullopt;
}

std::optional<int64_t> outsideConst(const char* global, const char* member) {
    const Value& g = base::LazyLoader::getInstance().peekGlobal(global);
    const Value v = member ? g[member] : g;
    return v.isNumber() ? std::optional(v.toInt()) : std::nullopt;
}

GuildWarScene guildWarSceneOf(int64_t bid) {
    // A global not yet defined gives an empty optional, which never equals a number, so it matches
    // no bid, not even 0.
    if (outsideConst("GuildWarsSceneBid") == bid || outsideConst("GuildWarsSceneBidI") == bid)
        return GuildWarScene::Local;
    if (outsideConst("GuildWarsCrossSceneBid") == bid) return GuildWarScene::Cross;
    return GuildWarScene::None;
}

}  // namespace game::activity_tools
