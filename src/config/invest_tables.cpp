/*
 * Turns cells of the investment tables into vectors. Day and level lists share one checking
 * converter, while totals go through appendAssetCells().
 */
#include "config/invest_tables.h"

#include "config/activity_table_support.h"

namespace config {

using engine::Value;

namespace {

std::vector<int64_t> integers(const char* table, const Value& list) {
    std::vector<int64_t> out;
    if (!list.isTable()) return out;
    // Table lists count from 1. An entry that is not whole is reported by its position and left
    // out, so later ones move up: {1, 2.5, 7} gives 1, 7.
    for (int64_t i = 1; i <= list.size(); ++i) {
        int64_t n = 0;
        if (wholeValue(list[i], n))
            out.push_back(n);
        else
            reportWorldRowFault(table, Value(i), "a day or level is not a whole number");
    }
    return out;
}

}  // namespace

std::vector<int64_t> investDays(const std::string& column, int64_t type) {
    return integers("TypeDays", worldTable("TypeDays")[column][type]);
}

std::vector<int64_t> investLevels(int64_t type) {
    return integers("LevDays", worldTable("LevDays")[type]);
}

std::vector<AwardCell> investTotal(int64_t type, const std::string& column) {
    std::vector<AwardCell> out;
    appendAssetCells(out, worldTable("AllFanhuan")[type][column]);
    return out;
}

}  // namespace config
