/*
 * Reads formation types, their level bonuses and the number of places a role level grants. Bonuses
 * join two tables: the type's row says which positions count and in what order, and the level's
 * record supplies the attributes of each. Place counts are stepped by level and share placesAt.
 */
#include "config/formation_tables.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/lazy_loader.h"
#include "config/equip_rule_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

int64_t placesAt(const char* table, int64_t roleLevel) {
    const Value counts = base::Config::get(table);
    // With keys 1, 20 and 40, level 35 uses the entry of 20. A level below the first key has no
    // entry and gives 0 places.
    const std::optional<int64_t> key = highestKeyNotAbove(counts, roleLevel);
    return key ? counts[*key].toInt(0) : 0;
}

}  // namespace

int64_t shownFormationType(int64_t type) {
    // Type 0 is shown as type 1; formationType and formationBonuses do not apply this mapping
    // themselves.
    return type == 0 ? 1 : type;
}

Value formationType(int64_t type) {
    return base::Config::get("FormationType")[type];
}

std::string formationName(int64_t type) {
    return formationType(shownFormationType(type))["name"].toText();
}

std::vector<int64_t> formationTypesInOrder() {
    std::vector<std::pair<int64_t, int64_t>> rows;  // order, type
    base::Config::get("FormationType").forEach([&](const Key& k, const Value& v) {
        if (!v.isTable()) return;
        // The order goes first in the pair so that sorting follows it, with equal orders falling
        // back to the lower type. A row without f_type uses its own key.
        rows.emplace_back(v["order"].toInt(), v["f_type"].toInt(k.asInt()));
    });
    std::sort(rows.begin(), rows.end());
    std::vector<int64_t> types;
    types.reserve(rows.size());
    for (const auto& row : rows)
        types.push_back(row.second);
    return types;
}

Value formationLevel(int64_t type, int64_t level) {
    return base::Config::get("Formation")[type][level];
}

std::vector<FormationBonus> formationBonuses(int64_t type, int64_t level) {
    std::vector<FormationBonus> out;
    const Value record = formationLevel(type, level);
    if (!record.isTable()) return out;
    const Value positions = formationType(type)["formation_pos"];
    for (int64_t i = 1; i <= positions.size(); ++i) {
        const int64_t pos = positions[i].toInt();
        // Positions run from 1 to 9; one outside is logged and left out while the rest are kept.
        if (pos < 1 || pos > 9) {
            engine::logError("formation: type %lld lists position %s", static_cast<long long>(type),
                             positions[i].debugString().c_str());
            continue;
        }
        const Value& attrs = record[pos];
        // A listed position without attributes still gets an entry, with an empty table, so the
        // caller sees it and can index attrs without a nil check.
        out.push_back({pos, attrs.isTable() ? attrs : Value::table()});
    }
    return out;
}

int64_t lineUpPlaces(int64_t roleLevel) {
    return placesAt("RoleNum", roleLevel);
}

int64_t supportPlaces(int64_t roleLevel) {
    return placesAt("RoleCheerNum", roleLevel);
}

}  // namespace config
