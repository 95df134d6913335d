/*
 * Reads the Destiny tables for two features: fate stones (icons, names, strengthening, suits) and
 * fate instruments (models, levels, pills). The functions hold no state and fetch their tables on
 * each call. Most lookups by stone go through destinyItem, and a missing record is turned into a
 * neutral result such as 0, an empty text or scale 1, so callers that must tell the two apart need
 * the record itself.
 */
#include "config/destiny_tables.h"

#include <algorithm>
#include <map>

#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

constexpr const char* kInstrumentServer = "destiny";

// Grades step every three strengthen levels from 3 up to 6 at 15.
constexpr int64_t kGradeStep = 3;
constexpr int64_t kTopGrade = 6;

// Matches just three spellings, not any prefix: "atk", "atk_s" and "atk_p" belong to the family,
// but "atk_per" does not.
bool startsFamily(const std::string& key, const char* family) {
    const std::string f = family;
    return key == f || key == f + "_s" || key == f + "_p";
}

}  // namespace

int64_t destinyStatic(const char* field) {
    return base::Config::get("DestinyStatic")[field].toInt(0);
}

Value destinyItem(int64_t bid) {
    return base::Config::get("DestinyItem")[bid];
}

int64_t stonePlacementSlot(int64_t bid) {
    const Value record = destinyItem(bid);
    // The two fallbacks differ: a record without part_id gives 0, while a missing record gives 1.
    return record.isTable() ? record["part_id"].toInt(0) : 1;
}

int64_t stoneSuit(int64_t bid) {
    return destinyItem(bid)["group_id"].toInt(0);
}

std::string stoneSuitIcon(int64_t bid) {
    return destinyItem(bid)["res"].toText();
}

double stoneIconRotation(int64_t bid) {
    const Value record = destinyItem(bid);
    if (!record.isTable()) return 0;
    const int64_t parts = destinyStatic("part_type");
    // Checked before the division, since a missing part_type reads as 0.
    if (parts <= 0) {
        engine::logError("destiny: part_type %lld cannot divide a turn",
                         static_cast<long long>(parts));
        return 0;
    }
    // With part_type 6, each part is 60 degrees, so part_id 3 is turned by 120.
    return 360.0 / static_cast<double>(parts) * static_cast<double>(record["part_id"].toInt(1) - 1);
}

std::string stoneIcon(int64_t slot, int64_t intensifyLevel) {
    const Value rows = base::Config::get("DestinyRes");
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["part_id"].toInt(-1) == slot && row["intensify_lev"].toInt(-1) == intensifyLevel)
            return row["res"].toText();
    }
    return {};
}

IconPlacement suitIconPlacement(int64_t viewKind, int64_t slot) {
    const Value row = base::Config::get("DestinyOffset")[viewKind][slot];
    IconPlacement out;
    if (!row.isTable()) return out;
    // Each field has its own fallback, so a row with only an offset still draws at scale 1.
    out.zoom = row["zoom"].toNumber(1);
    out.x = row["offset"][1].toNumber(0);
    out.y = row["offset"][2].toNumber(0);
    return out;
}

std::string stoneTitle(int64_t intensifyLevel) {
    const Value rows = base::Config::get("DestinyName");
    std::string title;
    for (int64_t i = 1; i <= rows.size(); ++i) {
        // Stopping at the first higher row relies on the rows being in rising lev order. With lev
        // 3, 6 and 9, level 7 takes the title of 6.
        if (rows[i]["lev"].toInt() > intensifyLevel) break;
        title = rows[i]["name"].toText();
    }
    return title;
}

std::string stoneDisplayName(const std::string& itemName, int64_t intensifyLevel) {
    if (intensifyLevel <= 0) return itemName;
    const std::string title = stoneTitle(intensifyLevel);
    std::string name = engine::formatText("+%lld ", static_cast<long long>(intensifyLevel));
    name += itemName;
    // The brackets are left out below the first title row, giving just "+2 name".
    if (!title.empty()) name += "[" + title + "]";
    return name;
}

int64_t stoneNameGrade(int64_t intensifyLevel) {
    if (intensifyLevel < kGradeStep) return 1;
    // Level 3 gives 3 / 3 + 1 = 2 and 14 gives 5; from 15 on the cap holds the grade at 6.
    return std::min<int64_t>(kTopGrade, intensifyLevel / kGradeStep + 1);
}

StrengthenStep stoneStrengthenStep(int64_t intensifyLevel, int64_t star) {
    StrengthenStep step;
    const int64_t max = destinyStatic("intensify_lev_max");
    // Without intensify_lev_max there is no cap, and atMax stays false at every level.
    if (max > 0 && intensifyLevel >= max) {
        step.atMax = true;
        return step;
    }
    // Costs are keyed by the level being reached, so a level 4 stone reads row 5. Without a pair
    // the step keeps cost 0 and rate 100, which looks the same as a free, certain step.
    const Value pair = base::Config::get("DestinyCost")[intensifyLevel + 1][star];
    if (!pair.isTable()) return step;
    step.crystalCost = pair[1].toInt();
    // The rate is stored in tenths of a percent: 850 becomes 85, and a missing one becomes 100.
    step.ratePercent = pair[2].toNumber(1000) / 10.0;
    return step;
}

int64_t stoneUnsetCost(int64_t star, int64_t intensifyLevel) {
    return base::Config::get("DestinyUnsetCost")[star][intensifyLevel].toInt(0);
}

int64_t stoneDecomposeSum(const std::vector<std::pair<int64_t, int64_t>>& starAndQuality) {
    const Value table = base::Config::get("DestinyDecompose");
    int64_t sum = 0;
    for (const auto& [star, quality] : starAndQuality)
        sum += table[star][quality][1][2].toInt(0);
    return sum;
}

double stoneStrengthenGain(int64_t slot, const std::vector<std::string>& majorKeys, int64_t star) {
    const Value rows = base::Config::get("DestinyAttr");
    const std::string field =
        engine::formatText("intensify_star%lld", static_cast<long long>(star));
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        if (row["part_id"].toInt(-1) != slot) continue;
        const Value& keys = row["attr"];
        // A row with no keys would otherwise pass the test below for every stone.
        if (keys.size() == 0) continue;
        bool all = true;
        for (int64_t k = 1; k <= keys.size() && all; ++k)
            all =
                std::find(majorKeys.begin(), majorKeys.end(), keys[k].toText()) != majorKeys.end();
        // The first fitting row wins, so a row with fewer keys placed earlier hides a more
        // specific one after it. A stored 25 gives 2.5.
        if (all) return row[field].toNumber(0) / 10.0;
    }
    return 0;
}

std::string destinyAttrName(const std::string& key) {
    if (startsFamily(key, "atk")) return "攻击";
    if (startsFamily(key, "def")) return "防御";
    if (startsFamily(key, "red_def")) return "破甲";
    // The table is asked with the full key, and only the general names below use the bare one.
    const std::string own = base::Config::get("DestinyAttrName")[key]["name"].toText();
    if (!own.empty()) return own;
    return attrNameOfKey(bareAttrKey(key)).toText();
}

std::vector<int64_t> activeSuits(const std::vector<int64_t>& wornBids) {
    struct Count {
        int64_t worn = 0;
        int64_t needed = 0;
    };
    // The ordered map makes the result come out in rising suit id, whatever the order of the worn
    // stones.
    std::map<int64_t, Count> suits;
    for (const int64_t bid : wornBids) {
        const Value record = destinyItem(bid);
        if (!record.isTable() || record["part_id"].toInt(0) <= 0) continue;
        const int64_t suit = record["group_id"].toInt(0);
        if (suit == 0) continue;
        Count& c = suits[suit];
        // The need is taken once, from the first stone counted. Repeated bids each count, so two
        // equal stones meet an activate_num of 2.
        if (c.worn++ == 0) c.needed = record["activate_num"].toInt(0);
    }
    std::vector<int64_t> active;
    for (const auto& [suit, c] : suits)
        if (c.needed > 0 && c.worn >= c.needed) active.push_back(suit);
    return active;
}

std::vector<Value> destinySuits() {
    std::vector<std::pair<int64_t, Value>> byId;
    base::Config::get("DestinyGroup").forEach([&](const Key&, const Value& suit) {
        if (!suit.isTable()) return;
        byId.emplace_back(suit["group_id"].toInt(0), suit);
    });
    // Sorting makes the order independent of how forEach visits the table; records without
    // group_id count as 0 and come first among positive ids.
    std::stable_sort(byId.begin(), byId.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Value> suits;
    suits.reserve(byId.size());
    for (auto& entry : byId)
        suits.push_back(std::move(entry.second));
    return suits;
}

Value instrument(int64_t id) {
    return base::Config::get("DestinyInstrumentActivate")[id];
}

bool isInstrumentFighter(const std::string& srvId) {
    return srvId == kInstrumentServer;
}

InstrumentModel instrumentModel(int64_t id) {
    const Value record = instrument(id);
    // An unknown id gives an empty name and scale 1.
    return {record["res"].toText(), record["fight_size"].toNumber(1)};
}

Value instrumentLevel(int64_t id, int64_t level) {
    return base::Config::get("DestinyInstrument")[id][level];
}

Value instrumentSkillLevel(int64_t chain, int64_t level) {
    return base::Config::get("DestinyInstrumentSkill")[chain][level];
}

bool instrumentFeatureOpen(int64_t roleLevel) {
    const Value lev = base::Config::get("DestinyInstrumentCosntant")["lev_limit"];
    // The number test keeps a missing limit from being taken as an open feature.
    return lev.isNumber() && roleLevel >= lev.toInt();
}

Value instrumentPillAttrs(int64_t pills) {
    const Value total = Value::table();
    // Zero or negative pills give an empty table, not nil. Otherwise the growth attributes are
    // added with the pill count as their factor.
    if (pills > 0)
        addAttrs(total, base::Config::get("DestinyIntrumentGrowDan")["grow"],
                 static_cast<double>(pills));
    return total;
}

}  // namespace config
