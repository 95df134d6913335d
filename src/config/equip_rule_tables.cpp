/*
 * Holds the equipment rules for slots, level-up, intensifying, jewels, refining and grades, each
 * as a lookup keyed by item level, type or career. Item levels are first reduced to a band, either
 * by rounding down to tens or by taking the highest table key not above the level, since tables
 * carry rows for some levels only. Settings that must be whole numbers go through one cell reader
 * that yields an optional. The sole state kept between calls is the memo of slot type bounds.
 */
#include "config/equip_rule_tables.h"

#include <algorithm>
#include <cmath>

#include "base/lazy_loader.h"
#include "config/career_map.h"
#include "config/item_table.h"
#include "config/table_access.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

using table_access::table;

// The wash band that stands in for bands without a row of their own.
constexpr int64_t kRefineFallbackBand = 10;

}  // namespace

// Looks at every key, so the table may be sparse and visited in any order. With keys 1, 20 and 40,
// level 35 gives 20; a level below the smallest key gives nothing.
std::optional<int64_t> highestKeyNotAbove(const Value& t, int64_t level) {
    std::optional<int64_t> best;
    t.forEach([&](const engine::Key& k, const Value&) {
        if (k.isInt() && k.asInt() <= level && (!best || k.asInt() > *best)) best = k.asInt();
    });
    return best;
}

// Levels below 10 share band 1, the rest round down to tens: 7 gives 1, 10 gives 10, 37 gives 30.
int64_t EquipRuleTables::levelBand(int64_t itemLev) {
    if (itemLev < 10) return 1;
    return itemLev / 10 * 10;
}

Value EquipRuleTables::slotRow(int64_t slot) {
    return table("EqmPos")[slot];
}

std::optional<int64_t> EquipRuleTables::slotOfType(int64_t type) {
    return cellWholeNumber(table("EqmPos_2")[type]["server_pos"]);
}

bool EquipRuleTables::isSlotEquipType(int64_t type) {
    // Item cells ask this for every item they show: the bounds are read once per table.
    struct Bounds {
        Value slots;
        int64_t size = -1;
        int64_t first[2] = {0, 0};
        int64_t last[2] = {0, 0};
    };
    static Bounds memo;
    static const base::ConfigTable eqmPos("EqmPos");
    const Value slots = eqmPos.get();
    const int64_t size = slots.size();
    // The memo holds for as long as the table is the same one with the same size; a replaced or
    // grown table has its bounds read again.
    if (!slots.sameTable(memo.slots) || size != memo.size) {
        const auto typeAt = [&](int64_t slot) { return slots[slot]["type"].toInt(); };
        memo.slots = slots;
        memo.size = size;
        // Two inclusive type ranges are kept, slots 1 to 9 and slots 10 to the end, each from the
        // types of its first and last slot. This relies on the types within a group running
        // between those two.
        if (size >= 10) {
            memo.first[0] = typeAt(1);
            memo.last[0] = typeAt(9);
            memo.first[1] = typeAt(10);
            memo.last[1] = typeAt(size);
        }
    }
    // With fewer than 10 slots the second group has no start and the bounds were not filled in, so
    // they must not be consulted.
    if (size < 10) return false;
    return (type >= memo.first[0] && type <= memo.last[0]) ||
           (type >= memo.first[1] && type <= memo.last[1]);
}

Value EquipRuleTables::levUpCost(int64_t type, int64_t itemLev) {
    return table("EqmLevUp")[type][itemLev];
}

Value EquipRuleTables::levUpCareerItem(const Value& costRow, int64_t career, CareerRead read) {
    const Value& lists = costRow["item_list_3"];
    return read == CareerRead::Exact ? lists[career] : careerMapEntry(lists, career);
}

Value EquipRuleTables::intensifyBand(int64_t itemLev) {
    return table("EqmIntensifyUp")[levelBand(itemLev)];
}

// Three conditions must hold: a row for the band, an item level at or above the "intensify"
// constant, and room below the limit. With a limit of 20, level 19 may still go up and level 20
// may not. If the constant is missing, nothing can be intensified.
bool EquipRuleTables::canIntensify(int64_t itemLev, int64_t intensifyLev) {
    const Value band = intensifyBand(itemLev);
    if (!band.isTable()) return false;
    const auto opens = cellWholeNumber(miscConstant("intensify"));
    if (!opens || itemLev < *opens) return false;
    return intensifyLev + 1 <= band["limit"].toInt();
}

int64_t EquipRuleTables::intensifyRate(int64_t targetLev) {
    const Value rates = table("EqmIntensifyRate");
    const int64_t last = rates.size();
    // Must come before the clamp, whose behaviour is undefined when the upper bound is below the
    // lower one.
    if (last == 0) return 0;
    // Targets outside the table use its nearest end: with 15 rows, target 0 reads row 1 and target
    // 18 reads row 15.
    return rates[std::clamp<int64_t>(targetLev, 1, last)].toInt();
}

EquipRuleTables::JewelSockets EquipRuleTables::jewelSockets(int64_t itemLev) {
    const Value rows = table("EqmJewel");
    // Levels below 1 are looked up as 1, so they share the lowest row instead of finding none.
    const auto key = highestKeyNotAbove(rows, std::max<int64_t>(itemLev, 1));
    if (!key) return {};
    const Value& row = rows[*key];
    return {row["groove"].toInt(), row["jewel_lev"].toInt()};
}

std::optional<int64_t> EquipRuleTables::socketOpenLevel(int64_t socket) {
    std::optional<int64_t> lowest;
    table("EqmJewel").forEach([&](const engine::Key& k, const Value& row) {
        // Only rows whose groove equals the socket number count, so a number that the table skips
        // has no opening level. The default of -1 keeps a row without groove from matching socket
        // 0.
        if (row["groove"].toInt(-1) != socket) return;
        const int64_t lev = row["eqm_lev"].toInt(k.asInt());
        if (!lowest || lev < *lowest) lowest = lev;
    });
    return lowest;
}

Value EquipRuleTables::miscConstant(const std::string& key) {
    return table("EqmMiscConstant")[key]["val"];
}

Value EquipRuleTables::refineCost(int64_t itemLev) {
    // Bands from 110 up ship no row and fall back to the row of 10: that is what the game
    // charges, so the client's check and the price shown follow it. A row shipped for such a
    // band is taken first.
    const Value rows = table("EqmRefineCost");
    const Value& own = rows[levelBand(itemLev)];
    return own.isNil() ? rows[kRefineFallbackBand] : own;
}

std::vector<int64_t> EquipRuleTables::refineSkillPreview(int64_t type, int64_t itemLev) {
    const Value byLevel = table("EqmRefineEffect")[type];
    std::vector<int64_t> levels;
    byLevel.forEach([&](const engine::Key& k, const Value&) {
        if (k.isInt() && k.asInt() <= itemLev) levels.push_back(k.asInt());
    });
    // Sorting makes the preview run from the lowest level to the highest, whatever order the table
    // is visited in. A skill listed at several levels appears once for each.
    std::sort(levels.begin(), levels.end());
    std::vector<int64_t> skills;
    for (const int64_t lev : levels) {
        byLevel[lev].forEach([&](const engine::Key&, const Value& id) {
            if (const auto skill = cellWholeNumber(id)) skills.push_back(*skill);
        });
    }
    return skills;
}

// Only skills whose code is "jewel" raise the value; args is a percentage and the result is
// rounded up. An attribute of 21 with args 5 gives 22.05 and so 23.
int64_t EquipRuleTables::jewelAttrUnderSkill(int64_t jewelAttr, int64_t skillId) {
    const Value skill = table("EqmRefineBase")[skillId];
    if (skill["code"].toText() != "jewel") return jewelAttr;
    // The design writes the raise as a list whose first entry counts; shipped rows hold it bare.
    const Value args = skill["args"].isTable() ? skill["args"][1] : skill["args"];
    // Multiplied before dividing: 20 raised by 5 % is exactly 21, never 21.000000000000004.
    const double raised = std::ceil(static_cast<double>(jewelAttr) * (100 + args.toNumber()) / 100);
    // A patched args that no 64-bit value can carry is a broken row, not a raise.
    if (!(std::fabs(raised) < 9.2e18)) {
        // The negated comparison also brings NaN here. The bound lies just under 2^63, so the cast
        // further down stays within range.
        engine::logError("EqmRefineBase %lld: args %s raise %lld beyond 64 bits; not raised",
                         static_cast<long long>(skillId), args.toText().c_str(),
                         static_cast<long long>(jewelAttr));
        return jewelAttr;
    }
    return static_cast<int64_t>(raised);
}

std::optional<int64_t> EquipRuleTables::highestGrade(int64_t itemLev) {
    const Value limits = table("EqmGradeLimitLev");
    std::optional<int64_t> smallest;
    std::optional<int64_t> largest;
    limits.forEach([&](const engine::Key& k, const Value&) {
        if (!k.isInt()) return;
        if (!smallest || k.asInt() < *smallest) smallest = k.asInt();
        if (!largest || k.asInt() > *largest) largest = k.asInt();
    });
    // Unlike levelBand, levels below 10 give 0 here, not 1.
    const int64_t band = itemLev / 10 * 10;
    if (!smallest || band < *smallest) return std::nullopt;
    // With keys 40, 50 and 70, level 68 becomes band 60 and uses key 50, level 95 uses 70, and
    // level 35 has already been turned away above.
    const auto key = highestKeyNotAbove(limits, std::min(band, *largest));
    return key ? cellWholeNumber(limits[*key]) : std::nullopt;
}

Value EquipRuleTables::gradeCost(int64_t currentGrade) {
    // Costs are stored under the grade being reached, so an item at grade 3 reads row 4.
    return table("EqmGradeCost")[currentGrade + 1];
}

std::string EquipRuleTables::gradeName(int64_t grade) {
    return table("EqmGradeBase")[grade]["name"].toText();
}

Value EquipRuleTables::gradeAttr(int64_t type, int64_t grade, int64_t career) {
    const Value byCareer = table("EqmGradeAttrCareer")[type];
    Value found;
    // A type listed in the career table is answered from there alone. If career is 0 or has no
    // entry, the result is empty and EqmGradeAttr is not tried.
    if (byCareer.isTable()) {
        if (career != 0) found = careerMapEntry(byCareer[grade], career);
    } else {
        found = table("EqmGradeAttr")[type][grade];
    }
    // Callers get an empty table instead of nil, so they can walk the result without a check.
    return found.isTable() ? found : Value::table();
}

}  // namespace config
