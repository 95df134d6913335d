/*
 * Reads the daily recharge tiers and turns one tier into the cells of its reward row. A caller
 * takes a day's tiers from everyChargeDay, picks one, and passes it to the highlight and reward
 * functions, which read only that tier.
 */
#include "config/every_charge_tables.h"

#include "config/activity_table_support.h"
#include "config/enums_tables.h"

namespace config {

using engine::Value;

Value everyChargeDay(const std::string& column, int64_t day) {
    const Value days = worldTable("EveryCharge")[column];
    const Value& tiers = days.isTable() ? days[day] : Value();
    // Nil passes without a report, because asking for a day beyond the last is normal; only a
    // value of another kind is logged.
    if (tiers.isTable() || tiers.isNil()) return tiers;
    reportWorldRowFault("EveryCharge", Value(day), "a day is not a list of tiers");
    return Value();
}

int64_t everyChargeTierGold(const std::string& column, int64_t tier) {
    return elementInt("TypeGold", worldTable("TypeGold")[column], tier, 0);
}

bool everyChargeHighlighted(const Value& tier, int64_t position) {
    const Value& pos = tier["effect_pos"];
    return position >= 1 && pos.isTable() && !pos[position].isNil();
}

std::vector<AwardCell> everyChargeRewardRow(const Value& tier, int64_t career) {
    std::vector<AwardCell> row;
    if (!tier.isTable()) return row;
    const Value& senior = tier["senior_item"];
    if (senior.isTable() && senior.size() > 0) {
        Value chosen;
        if (fieldInt("EveryCharge", tier, "distinguish_career", 0) > 0) {
            // Stops at the first match. When no entry has the career, chosen stays nil and the row
            // simply starts with the ordinary items.
            for (int64_t i = 1; i <= senior.size() && chosen.isNil(); ++i)
                if (senior[i].isTable() && elementInt("EveryCharge", senior[i], 4, -1) == career)
                    chosen = senior[i];
        } else {
            chosen = senior[1];
        }
        // appendItemCells takes a list of items, so the single item is wrapped in one.
        if (chosen.isTable()) appendItemCells(row, Value::array({chosen}));
    }
    appendItemCells(row, tier["item"]);
    const int64_t coin = fieldInt("EveryCharge", tier, "coin", 0);
    if (coin > 0) {
        const auto code = EnumsTables::assetCode("coin");
        row.push_back({code ? *code : 2, coin});
    }
    return row;
}

}  // namespace config
