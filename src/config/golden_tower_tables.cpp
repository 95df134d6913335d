/*
 * Serves the golden tower screen: opening level, draw buttons, floor rewards, bonus bar, rule text
 * and side figures. A draw result is addressed by floor and then by reward index, both counted
 * from 1, and the target search uses the same index. Missing rows or fields turn into neutral
 * values (0, empty text or nil), so callers test those instead of handling errors.
 */
#include "config/golden_tower_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

constexpr const char* kTowerReward = "GoldenTowerReward";

int64_t towerStaticField(const char* field, int64_t def) {
    return fieldInt("GoldenTowerStatic", worldTable("GoldenTowerStatic"), field, def);
}

}  // namespace

bool goldenTowerOpen(int64_t roleLevel) {
    // A missing or zero role_lev keeps the tower closed to everyone rather than open to all.
    const int64_t lev = towerStaticField("role_lev", 0);
    return lev > 0 && roleLevel >= lev;
}

int64_t goldenTowerTicket() {
    return towerStaticField("bid", 0);
}

std::vector<GoldenTowerButton> goldenTowerButtons() {
    std::vector<GoldenTowerButton> out;
    const Value rows = worldTable("GoldenTowerCount");
    for (int64_t i = 1; i <= rows.size() && i <= 3; ++i) {
        const Value row = worldRow("GoldenTowerCount", Value(i));
        // A skipped row closes up the result: without row 2, row 3 becomes the second button, so a
        // button's place is not always its row number.
        if (row.isNil()) continue;
        out.push_back({fieldInt("GoldenTowerCount", row, "count", 0),
                       fieldInt("GoldenTowerCount", row, "gold", 0),
                       fieldInt("GoldenTowerCount", row, "number", 0)});
    }
    return out;
}

int64_t goldenTowerFloors() {
    return worldTable(kTowerReward).size();
}

int64_t goldenTowerTargetIndex(int64_t floor) {
    const Value rewards = worldRow(kTowerReward, Value(floor));
    // Counting from 1 leaves 0 free to mean no target; a missing floor fails the table test and
    // ends there too.
    for (int64_t i = 1; rewards.isTable() && i <= rewards.size(); ++i)
        if (rewards[i].isTable() && fieldInt(kTowerReward, rewards[i], "is_target", 0) == 1)
            return i;
    return 0;
}

bool goldenTowerArrowShown(int64_t floor) {
    return floor < goldenTowerFloors() && goldenTowerTargetIndex(floor) > 0;
}

GoldenTowerReward goldenTowerResult(int64_t floor, int64_t index) {
    const Value rewards = worldRow(kTowerReward, Value(floor));
    const Value& r = rewards.isTable() ? rewards[index] : Value();
    // Covers a missing floor as well as a missing index; bid 0 tells the caller that there is no
    // reward.
    if (!r.isTable()) return {0, 1, false};
    return {fieldInt(kTowerReward, r, "bid", 0), fieldInt(kTowerReward, r, "num", 1),
            fieldInt(kTowerReward, r, "is_target", 0) == 1};
}

int64_t goldenTowerBarPercent(int64_t score) {
    const int64_t most = towerStaticField("max_score", 0);
    if (most <= 0 || score <= 0) return 0;
    // With full scores handled here, the division stays below 100: 199 of 200 truncates to 99, so
    // a full bar means max_score was reached.
    if (score >= most) return 100;
    return score * 100 / most;
}

std::string goldenTowerRule(int64_t row) {
    const Value r = worldRow("GoldenTowerContent", Value(row));
    const Value& sub = r["sub"];
    return sub.isTable() ? fieldText("GoldenTowerContent", sub, "content") : "";
}

Value goldenTowerLooks(int64_t career, int64_t sex) {
    const Value rows = worldTable("GoldenTowerRes");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        // The INT64_MIN fallback keeps a row without career or sex from matching an ordinary value
        // such as 0.
        if (row.isTable() && fieldInt("GoldenTowerRes", row, "career", INT64_MIN) == career &&
            fieldInt("GoldenTowerRes", row, "sex", INT64_MIN) == sex)
            return row["res"];
    }
    return Value();
}

std::string goldenTowerAnimation(const std::string& asset) {
    // Either capital anywhere in the name is enough: "aRb" gives "stand", "arz" gives "show".
    return asset.find_first_of("RZ") != std::string::npos ? "stand" : "show";
}

}  // namespace config
