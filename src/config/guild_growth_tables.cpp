/*
 * Looks up guild skill, prayer and sacred-tree rows by key in freshly fetched tables. The row
 * getters share a filter that turns anything but a table into nil, while the constant getter
 * passes its val on unfiltered.
 */
#include "config/guild_growth_tables.h"

#include "base/lazy_loader.h"

namespace config {

using engine::Value;

namespace {

Value tableOrNil(const Value& v) {
    return v.isTable() ? v : Value();
}

}  // namespace

Value guildSkillLevel(int64_t type, int64_t lev) {
    return tableOrNil(base::Config::get("GuildSkill")[type][lev]);
}

Value guildSkillCapRaise(int64_t capLev) {
    return tableOrNil(base::Config::get("GuildSkillUpgrade")[capLev]);
}

// A cap level without a row falls back to next_lev 0 and so cannot rise.
bool guildSkillCapCanRise(int64_t capLev) {
    return guildSkillCapRaise(capLev)["next_lev"].toInt(0) > 0;
}

Value guildPrayer(int64_t kind) {
    return tableOrNil(base::Config::get("GuildPrayData")[kind]);
}

Value guildTreeLevel(int64_t treeLev) {
    return tableOrNil(base::Config::get("TreeLev")[treeLev]);
}

Value guildTreeConstant(const char* code) {
    return base::Config::get("StaticData")[code]["val"];
}

}  // namespace config
