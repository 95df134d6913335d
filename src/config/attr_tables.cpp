/*
 * Turns attribute sets into display rows, combat power, running totals and differences. These all
 * read their input through forEachAttr, which takes a map or a list of pairs and hands on one key
 * and one number per entry. Totals and power bring ids and names to the same text key with
 * attrKeyText, so both spellings of an attribute meet in one cell. attrLines looks up the id, key
 * and name separately, because a row shows or sorts by each.
 */
#include "config/attr_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Key;
using engine::Value;

constexpr std::string_view kPercentSuffix = "_per";

// A number cell of an attribute set; text holding a number counts ("10000" is 10000).
bool numberOf(const Value& v, double& out) {
    if (v.isNumber()) {
        out = v.toNumber();
        return true;
    }
    if (v.isText()) {
        // NaN as the default tells text that holds no number from the text "0", which is a valid
        // value.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double d = v.toNumber(nan);
        if (!std::isnan(d)) {
            out = d;
            return true;
        }
    }
    return false;
}

// Calls fn(key, value) for each attribute of a map (key or id → value) or of a list of
// {key or id, value} pairs; malformed entries are logged and skipped.
template <class Fn>
void forEachAttr(const Value& attrs, Fn&& fn) {
    if (attrs.isNil()) return;
    if (!attrs.isTable()) {
        engine::logError("attr: an attribute set must be a table, not %s", attrs.typeName());
        return;
    }
    attrs.forEach([&](const Key& k, const Value& v) {
        Value key;
        Value cell;
        // Decided entry by entry, so one set may mix both forms. The pair {3, 50} means 50 of
        // attribute 3, and its position in the list is ignored.
        if (v.isTable()) {
            key = v[1];
            cell = v[2];
        } else {
            // A plain number under an integer key is read as id and value, not as a list position.
            key = k.isInt() ? Value(k.asInt()) : Value(k.asText());
            cell = v;
        }
        if (!key.isText() && !key.isInt()) {
            engine::logError("attr: attribute entry %s has no key", k.toString().c_str());
            return;
        }
        double value = 0;
        if (!numberOf(cell, value)) {
            engine::logError("attr: attribute %s has no number (%s)", key.toText().c_str(),
                             cell.debugString().c_str());
            return;
        }
        fn(key, value);
    });
}

// The attribute key of an entry key: text as it is, an id through AttrId2Key.
std::string attrKeyText(const Value& key) {
    if (key.isText()) return key.toText();
    // An id outside the vocabulary gives empty text, which addAttrs skips.
    return attrKeyOfId(key.toInt()).toText();
}

}  // namespace

Value attrKeyOfId(int64_t id) {
    return base::Config::get("AttrId2Key")[id];
}

Value attrIdOfKey(std::string_view key) {
    return base::Config::get("AttrKey2Id")[key];
}

Value attrNameOfId(int64_t id) {
    return base::Config::get("AttrId2Str")[id];
}

Value attrNameOfKey(std::string_view key) {
    return base::Config::get("AttrKey2Str")[key];
}

bool isPercentAttrKey(std::string_view key) {
    // The strict size comparison keeps "_per" alone from counting as a percentage key, so its bare
    // key is never empty.
    return key.size() > kPercentSuffix.size() && key.ends_with(kPercentSuffix);
}

std::string_view bareAttrKey(std::string_view key) {
    // The result is a view into the caller's text and must not outlive it.
    return isPercentAttrKey(key) ? key.substr(0, key.size() - kPercentSuffix.size()) : key;
}

bool isTenthPercentAttrKey(std::string_view key) {
    return key == "hurt" || key == "reduce" || key == "hurt_s" || key == "hurt_p" ||
           key == "reduce_p";
}

std::vector<AttrLine> attrLines(const Value& attrs) {
    std::vector<AttrLine> lines;
    forEachAttr(attrs, [&](const Value& key, double value) {
        AttrLine line;
        line.value = value;
        if (key.isInt()) {
            line.id = key.toInt();
            line.key = attrKeyOfId(line.id).toText();
            line.name = attrNameOfId(line.id).toText();
            // Clearing the id sends the row to the end of the list; it happens after the name
            // lookup, which still needs the id.
            if (line.key.empty()) line.id = 0;
        } else {
            line.key = key.toText();
            line.percent = isPercentAttrKey(line.key);
            // bare points into line.key, so line.key has to stay unchanged, and the line unmoved,
            // until both lookups are done.
            const std::string_view bare = bareAttrKey(line.key);
            line.id = attrIdOfKey(bare).toInt();
            line.name = attrNameOfKey(bare).toText();
        }
        lines.push_back(std::move(line));
    });
    // Unknown attributes (id 0) go last.
    std::stable_sort(lines.begin(), lines.end(), [](const AttrLine& a, const AttrLine& b) {
        const int64_t ia = a.id > 0 ? a.id : std::numeric_limits<int64_t>::max();
        const int64_t ib = b.id > 0 ? b.id : std::numeric_limits<int64_t>::max();
        return ia < ib;
    });
    return lines;
}

int64_t powerOfWeightedSum(double weightedSum) {
    // NaN would pass the range check below, since its comparisons are false, and converting it to
    // an integer is undefined.
    if (!std::isfinite(weightedSum)) {
        engine::logError("attr: power of a sum that is not finite");
        return 0;
    }
    // Halves round upwards: 250 gives 3 and -250 gives -2.
    const double power = std::floor(weightedSum / 100.0 + 0.5);
    // A sum from server values can pass 2^63, which no int64_t holds: hold it at the limit.
    constexpr double kBound = 9223372036854775808.0;
    // The limits differ because 2^63 itself does not fit in int64_t while -2^63 does.
    if (power >= kBound || power < -kBound) {
        engine::logError("attr: power %g does not fit 64 bits", power);
        return power > 0 ? std::numeric_limits<int64_t>::max()
                         : std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(power);
}

int64_t attrPower(const Value& attrs, PowerWeights weights) {
    const Value table =
        base::Config::get(weights == PowerWeights::Role ? "AttrPower" : "AttrPartnerPower");
    double sum = 0;
    forEachAttr(attrs, [&](const Value& key, double value) {
        const Value& weight = table[attrKeyText(key)];
        // The raw products are summed and rounded once at the end, so small attributes are not
        // lost one by one: 200 at weight 50 adds 10000, which is 100 power.
        if (weight.isNumber()) sum += value * weight.toNumber();
    });
    return powerOfWeightedSum(sum);
}

// Writes into the caller's table even though total is a const reference; attrDifference relies on
// this to get its result filled.
void addAttrs(const Value& total, const Value& attrs, double factor) {
    if (!total.isTable()) {
        engine::logError("attr: attribute totals need a table");
        return;
    }
    forEachAttr(attrs, [&](const Value& key, double value) {
        const std::string name = attrKeyText(key);
        if (name.empty()) return;
        const double sum = total[name].toNumber() + value * factor;
        // Below 9e15 a double still holds whole numbers exactly. A cell that already holds a
        // fraction stays a double: 1.5 plus 0.5 is stored as 2.0, not as an integer.
        const bool whole = std::abs(sum) < 9e15 && sum == std::floor(sum) &&
                           (total[name].isNil() || total[name].isInt());
        total.set(name, whole ? Value(static_cast<int64_t>(sum)) : Value(sum));
    });
}

Value attrDifference(const Value& next, const Value& current) {
    const Value result = Value::table();
    addAttrs(result, next);
    // For next {atk 10} and current {atk 4, def 3} this leaves atk 6 and def -3; def is removed
    // below.
    addAttrs(result, current, -1);
    // Keys only the current set has are not part of the gain.
    const Value nextKeys = Value::table();
    // Factor 0 records just the keys, in the same text form as in result, so sets given by id and
    // by name still match.
    addAttrs(nextKeys, next, 0);
    // Collected first so that the table is not changed while forEach walks it.
    std::vector<std::string> extra;
    result.forEach([&](const Key& k, const Value&) {
        if (nextKeys[k].isNil()) extra.push_back(k.asText());
    });
    for (const std::string& k : extra)
        result.set(k, Value());
    return result;
}

Value roleAttrKeyToValue(std::string_view key) {
    return base::Config::get("EnToCn")[key];
}

int64_t elementDamagePercent(int64_t group, int64_t attacker, int64_t defender) {
    return base::Config::get("HeroAttrOpp")[group][attacker][defender].toInt(100);
}

}  // namespace config
