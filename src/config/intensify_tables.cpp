/*
 * Reads the strengthening tables through Config on each call and keeps no state between calls. The
 * share of a strengthen level comes from Intensify and the rate of a breach stage from
 * BreakStageConfig; the two are looked up separately and meet in strengthenedAttr(). Missing rows
 * pass through as nil and count as 0 in the arithmetic.
 */
#include "config/intensify_tables.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "config/equip_rule_tables.h"
#include "config/item_table.h"

namespace config {

namespace {

using engine::Value;

constexpr double kPerMille = 1000.0;

// A charm cell holds an item id or empty text for none.
bool namesCharm(const Value& cell) {
    const auto id = cellWholeNumber(cell);
    return id && *id > 0;
}

}  // namespace

Value IntensifyTables::constant(const std::string& key) {
    return base::Config::get("IntensifyConst")[key];
}

Value IntensifyTables::level(int64_t intensifyLev) {
    return base::Config::get("Intensify")[intensifyLev];
}

int64_t IntensifyTables::attrShare(int64_t intensifyLev) {
    return level(intensifyLev)["per"].toInt();
}

// The stone rate is added in per mille before the division, so rate_cli 750 with stones worth 50
// gives 80.0; the sum is not capped at 100.
double IntensifyTables::attemptRatePercent(int64_t targetLev, int64_t stoneRate) {
    return static_cast<double>(level(targetLev)["rate_cli"].toInt() + stoneRate) / 10.0;
}

bool IntensifyTables::offersLuckySlot(int64_t targetLev) {
    const Value row = level(targetLev);
    // A missing row would read as rate 0 and pass the test below, so it is refused first.
    if (row.isNil()) return false;
    return namesCharm(row["lucky_item"]) || row["rate_cli"].toInt() < 100;
}

bool IntensifyTables::offersProtectSlot(int64_t targetLev) {
    return namesCharm(level(targetLev)["protect_item"]);
}

Value IntensifyTables::breachStage(int64_t type, int64_t stage) {
    return base::Config::get("BreakStageConfig")[type][stage];
}

int64_t IntensifyTables::breachAttrRate(int64_t type, int64_t stage) {
    return breachStage(type, stage)["effect"]["attr_rate"].toInt();
}

double IntensifyTables::strengthenedAttr(double base, int64_t type, int64_t intensifyLev,
                                         int64_t stage) {
    // This is the added part alone, without the base: base 200 with per 150 and attr_rate 50 gives
    // 200 × 0.2 = 40.
    return base * (static_cast<double>(attrShare(intensifyLev)) / kPerMille +
                   static_cast<double>(breachAttrRate(type, stage)) / kPerMille);
}

bool IntensifyTables::breachDue(int64_t type, int64_t itemLev, int64_t intensifyLev,
                                int64_t stage) {
    const auto opens = cellWholeNumber(constant("tupo"));
    // Without a whole number under tupo no item is due, whatever its stage.
    if (!opens || itemLev < *opens) return false;
    bool due = false;
    // Returning true moves on to the next entry and false ends the walk at the first stage whose
    // conditions hold. For an item at stage 2, keys 1 and 2 are passed over.
    base::Config::get("BreakStageConfig")[type].forEach(
        [&](const engine::Key& k, const Value& row) {
            if (!k.isInt() || k.asInt() <= stage) return true;
            const Value& cond = row["cond"];
            due = itemLev >= cond["eqm_lev"].toInt() &&
                  intensifyLev >= cond["intensify_lev"].toInt() && cond["stage"].toInt() <= stage;
            return !due;
        });
    return due;
}

std::optional<int64_t> IntensifyTables::breachPageStage(int64_t type, int64_t stage) {
    const Value stages = base::Config::get("BreakStageConfig")[type];
    // With INT64_MAX as the bound this gives the highest stage of the type. If that is 5, an item
    // at stage 2 gets 3 and an item at 5 stays on 5.
    const auto last = highestKeyNotAbove(stages, INT64_MAX);
    if (!last) return std::nullopt;
    return std::min(stage + 1, *last);
}

int64_t IntensifyTables::floorAfterLevelUp(int64_t tableFloor, int64_t type, int64_t stage) {
    // A stage without a row gives 0 here, so a table floor above 0 stands unchanged.
    const int64_t breachFloor = breachStage(type, stage)["effect"]["intensify_lev_limit"].toInt();
    return std::max(tableFloor, breachFloor);
}

bool IntensifyTables::godSoulButtonShown(int64_t godSoulType, int64_t roleLev) {
    const Value row = base::Config::get("IntensifyOpen2")[godSoulType];
    return row.isTable() && row["is_open"].toInt() == 1 && row["show_lev"].toInt() <= roleLev;
}

}  // namespace config
