/*
 * Looks up rows of the bowl tables by a code, a grid position or a draw count. The opening check
 * and the locked text both take lev_limit through ernieConstant, so the level tested is also the
 * level shown.
 */
#include "config/ernie_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

Value ernieConstant(const char* table, const std::string& code) {
    const Value row = worldRow(table, Value(code));
    return row.isTable() ? row["val"] : Value();
}

bool ancientBowlOpen(int64_t roleLevel) {
    int64_t lev = 0;
    // A limit that cannot be read, or one of 0 or less, keeps the bowl closed for every role.
    if (!wholeValue(ernieConstant("ErnieEqmAncientConstant", "lev_limit"), lev) || lev <= 0)
        return false;
    return roleLevel >= lev;
}

std::string ancientBowlLockedText(const std::string& colour) {
    int64_t lev = 0;
    wholeValue(ernieConstant("ErnieEqmAncientConstant", "lev_limit"), lev);
    return "聚宝盆-上古将于<div fontcolor=" + colour + ">" + std::to_string(lev) +
           "级</div>开放，请努力升级！";
}

Value ernieRewardAt(const char* positionTable, const char* rewardTable, int64_t position) {
    const Value pos = worldRow(positionTable, Value(position));
    // Without this exit a missing position would go on to look up reward row 0, the default of id.
    if (pos.isNil()) return Value();
    return worldRow(rewardTable, Value(fieldInt(positionTable, pos, "id", 0)));
}

int64_t erniePrice(const char* priceTable, int64_t draws, bool promotion) {
    const Value row = worldRow(priceTable, Value(draws));
    if (row.isNil()) return -1;
    return fieldInt(priceTable, row, promotion ? "act_gold" : "cost_gold", -1);
}

}  // namespace config
