/*
 * Matches fashions to a role and finds their models, powers and upgrade costs in the fashion
 * tables. Searches over the whole table share lowestFashion, which makes their result independent
 * of the order in which rows are visited. Model lookups all end in fashionModelOfField, so both
 * forms of a model field are understood in one place. The star checks get the bag's contents
 * through a callback and keep nothing themselves.
 */
#include "config/fashion_tables.h"

#include <optional>
#include <string>

#include "base/lazy_loader.h"
#include "config/attr_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

constexpr int64_t kEveryCareer = 100;
constexpr int64_t kBothSexes = 100;

Value fashionTable() {
    return base::Config::get("Fashion");
}

// Lets callers pass either a record they already hold or a bid; anything that is not a table is
// used as a key of Fashion.
Value recordOf(const Value& fashion) {
    return fashion.isTable() ? fashion : fashionTable()[fashion];
}

// Career and code of one pair of a model list.
std::optional<std::pair<int64_t, Value>> pairOf(const Value& entry) {
    if (!entry.isTable()) return std::nullopt;
    // The presence of "key" decides the form: a record is read by its names, any other table by
    // positions 1 and 2. A career that is not a number becomes -1.
    if (entry.has("key")) return std::make_pair(entry["key"].toInt(-1), entry["id"]);
    return std::make_pair(entry[1].toInt(-1), entry[2]);
}

// Lowest fashion bid whose record passes `fits`; 0 when none does.
template <class Fits>
int64_t lowestFashion(Fits&& fits) {
    // 0 doubles as "none found yet", so bids have to be above 0 to be told apart from no result.
    int64_t best = 0;
    fashionTable().forEach([&](const Key& k, const Value& v) {
        if (!k.isInt() || !v.isTable()) return;
        // The bid is compared first, so fits runs only for rows that could improve the result.
        // With rows visited as 7, 3, 5 that all fit, 7 and then 3 are taken, and 5 is not tested.
        if ((best == 0 || k.asInt() < best) && fits(v)) best = k.asInt();
    });
    return best;
}

}  // namespace

bool fashionCareerFits(const Value& career, int64_t roleCareer) {
    // A missing career reads as -1 and so does not pass for career 0; fashionSexFits treats sex
    // the same way.
    const int64_t c = career.toInt(-1);
    return c == kEveryCareer || c == roleCareer;
}

bool fashionSexFits(const Value& sex, int64_t roleSex) {
    const int64_t s = sex.toInt(-1);
    return s == kBothSexes || s == roleSex;
}

Value fashionModelOfField(const Value& field, int64_t roleCareer) {
    if (field.isText()) return field;
    if (!field.isTable()) return {};
    for (int64_t i = 1; i <= field.size(); ++i) {
        const auto pair = pairOf(field[i]);
        if (!pair) {
            engine::logError("fashion: model list entry %lld is not a pair",
                             static_cast<long long>(i));
            // A malformed entry is logged and passed over, so the pairs after it can still match.
            continue;
        }
        // Compares the career exactly: a pair with career 100 is not a wildcard here, unlike in
        // fashionCareerFits.
        if (pair->first == roleCareer) return pair->second;
    }
    return {};
}

Value fashionModel(const Value& fashion, int64_t roleSex, int64_t roleCareer) {
    const Value record = recordOf(fashion);
    const char* field = roleSex == 0   ? "animate_id_male"
                        : roleSex == 1 ? "animate_id_female"
                                       : nullptr;
    // A sex other than 0 or 1 leaves field null, which must be caught before it is used as a key.
    if (!field || !record.isTable()) return Value(0);
    const Value model = fashionModelOfField(record[field], roleCareer);
    return model.isNil() ? Value(0) : model;
}

bool isFashionModel(const std::string& code, int64_t roleCareer) {
    if (code.empty()) return false;
    bool found = false;
    fashionTable().forEach([&](const Key&, const Value& v) {
        for (const char* field : {"animate_id_male", "animate_id_female"}) {
            // Both fields are resolved for the given career, so a code listed only for another
            // career does not count.
            const Value model = fashionModelOfField(v[field], roleCareer);
            if (model.isText() && model.textRef() == code) {
                found = true;
                return false;
            }
        }
        return true;
    });
    return found;
}

int64_t fashionActivatedBy(int64_t itemBid, int64_t roleCareer) {
    return lowestFashion([&](const Value& v) {
        if (!fashionCareerFits(v["career"], roleCareer)) return false;
        const Value& items = v["activate_items"];
        for (int64_t i = 1; i <= items.size(); ++i)
            if (items[i][1].toInt() == itemBid) return true;
        return false;
    });
}

int64_t fashionListedFor(const Value& bids, int64_t roleCareer, int64_t roleSex) {
    for (int64_t i = 1; i <= bids.size(); ++i) {
        // The order of bids decides here, not the lowest bid; a listed bid without a record is
        // skipped.
        const Value record = fashionTable()[bids[i]];
        if (record.isTable() && fashionCareerFits(record["career"], roleCareer) &&
            fashionSexFits(record["sex"], roleSex))
            return bids[i].toInt();
    }
    return 0;
}

int64_t fashionOfKind(int64_t kind, int64_t roleCareer, int64_t roleSex) {
    return lowestFashion([&](const Value& v) {
        // Plain equality on purpose of the lookup: rows with the wildcard 100 for career or sex
        // are not returned for a role of, say, career 2.
        return v["career"].toInt(-1) == roleCareer && v["sex"].toInt(-1) == roleSex &&
               v["type"].toInt(-1) == kind;
    });
}

int64_t fashionPower(int64_t bid) {
    return attrPower(fashionTable()[bid]["activate_attr"]);
}

int64_t fashionConstant(int64_t key) {
    return base::Config::get("FashionConstant")[key]["value"].toInt();
}

Value fashionUpgradeStep(int64_t bid, int64_t stage, int64_t perfection) {
    const Value step = base::Config::get("FashionUpgrade")[bid][stage][perfection];
    return step.isTable() ? step : Value();
}

bool fashionStarReady(int64_t bid, int64_t star, const std::function<int64_t(int64_t)>& bagCount) {
    const Value next = base::Config::get("FashionStar")[bid][star + 1];
    // An empty bagCount means not ready; calling an empty std::function would throw.
    if (!next.isTable() || !bagCount) return false;
    return bagCount(next["cost_item"].toInt()) >= next["cost_num"].toInt();
}

bool anyFashionStarReady(const std::vector<std::pair<int64_t, int64_t>>& fashions,
                         const std::function<int64_t(int64_t)>& bagCount) {
    // Stops at the first ready pair, so bagCount is not called for the rest.
    for (const auto& [bid, star] : fashions)
        if (fashionStarReady(bid, star, bagCount)) return true;
    return false;
}

}  // namespace config
