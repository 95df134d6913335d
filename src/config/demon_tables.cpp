/*
 * Looks up demon data by chained table indexing, and turns numeric cells into optionals so that
 * callers can tell a missing entry from a real 0.
 */
#include "config/demon_tables.h"

#include "base/lazy_loader.h"

namespace config {

using base::Config;
using engine::Value;

namespace {

std::optional<int64_t> number(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    return v.toInt();
}

}  // namespace

Value DemonTables::demon(int64_t demonId) {
    return Config::get("Demon")[demonId];
}

Value DemonTables::skillsAt(int64_t demonId, int64_t star) {
    return Config::get("Demon")[demonId]["star_info"][star]["skills"];
}

std::optional<int64_t> DemonTables::chipsToReach(int64_t star) {
    return number(Config::get("DemonStarUp")[star]["chip_sum"]);
}

std::optional<int64_t> DemonTables::chipsBetween(int64_t from, int64_t to) {
    const auto target = chipsToReach(to);
    if (!target) return std::nullopt;
    if (from == 0) return target;
    const auto start = chipsToReach(from);
    // Totals that fall from one star to the next give nothing instead of a negative count. With
    // totals 10 and 30, star 1 to 2 costs 20, and from 0 it costs 30.
    if (!start || *start > *target) return std::nullopt;
    return *target - *start;
}

std::optional<int64_t> DemonTables::actionPower(int64_t skillId, int64_t level) {
    return number(Config::get("DemonActionPower")[skillId][level]);
}

}  // namespace config
