/*
 * Picks the recharge tables for an edition and answers product, card and rebate questions from
 * them. Prices are brought to whole hundredths before any comparison, whether the table writes
 * them as numbers, integer keys or text keys, so the match with the server's price is exact.
 * Product and card lookups first settle the table name through chargeTableName and give an empty
 * result when there is none. Table values of the wrong shape are reported or passed over, leaving
 * the defaults in place.
 */
#include "config/charge_tables.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <optional>

#include "base/lazy_loader.h"
#include "config/activity_table_support.h"
#include "config/holiday_util_tables.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

// Hundredths of a price written as a number (25, 12.99).
std::optional<int64_t> centsOfNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    const double d = v.toNumber();
    // The upper bound keeps the product with 100 inside 64 bits, and the finite check keeps NaN
    // and infinity away from the integer conversion.
    if (!std::isfinite(d) || d < 0 || d > 9.0e15) return std::nullopt;
    // Rounds instead of truncating, because a double cannot hold a price such as 12.99 exactly and
    // could land just under 1299.
    return static_cast<int64_t>(std::llround(d * 100));
}

// Hundredths of a price written as a text key ("12.99"): digits, then at most two decimals.
std::optional<int64_t> centsOfText(const std::string& s) {
    int64_t whole = 0;
    size_t i = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        // Checked before the multiplication, so neither this step nor the final factor of 100 can
        // overflow.
        if (whole > 1'000'000'000'000) return std::nullopt;
        whole = whole * 10 + (s[i] - '0');
    }
    if (i == 0) return std::nullopt;
    int64_t frac = 0;
    if (i < s.size()) {
        // A point must be followed by one or two characters: "12." and "12.345" are refused.
        if (s[i] != '.' || s.size() - i - 1 < 1 || s.size() - i - 1 > 2) return std::nullopt;
        for (size_t j = i + 1; j < s.size(); ++j) {
            if (!std::isdigit(static_cast<unsigned char>(s[j]))) return std::nullopt;
            frac = frac * 10 + (s[j] - '0');
        }
        // A single decimal means tenths: "12.5" has frac 5, raised to 50, and gives 1250.
        if (s.size() - i - 1 == 1) frac *= 10;
    }
    return whole * 100 + frac;
}

std::optional<int64_t> centsOfKey(const engine::Key& k) {
    if (k.isText()) return centsOfText(k.toString());
    if (k.asInt() < 0 || k.asInt() > 90'000'000'000'000) return std::nullopt;
    return k.asInt() * 100;
}

}  // namespace

std::string chargeTableName(const std::string& family, const ChargeEdition& edition) {
    for (const std::string* suffix : {&edition.innerPlatform, &edition.appRoute}) {
        // An unset switch is skipped, as it would otherwise ask for a name ending in a bare
        // underscore.
        if (suffix->empty()) continue;
        const std::string name = family + "_" + *suffix;
        if (base::Config::get(name).isTable()) return name;
    }
    return base::Config::get(family).isTable() ? family : std::string();
}

Value chargeInfo(uint32_t priceCents, const ChargeEdition& edition) {
    const std::string name = chargeTableName("ChargeList", edition);
    if (name.empty()) return Value();
    Value found;
    worldTable(name.c_str()).forEach([&](const engine::Key& k, const Value& row) {
        const auto cents = centsOfKey(k);
        // Returning true goes on to the next row. Keys that are not prices are passed over, and
        // the first matching key ends the walk even if its row is no record, which leaves the
        // result nil.
        if (!cents || *cents != priceCents) return true;
        if (row.isTable())
            found = row;
        else
            reportWorldRowFault(name.c_str(), Value(k.toString()), "a product is not a record");
        return false;
    });
    return found;
}

int64_t chargeFirstAdd(uint32_t priceCents, const ChargeEdition& edition) {
    const Value row = chargeInfo(priceCents, edition);
    return row.isNil() ? 0 : fieldInt("ChargeList", row, "first_add", 0);
}

ChargeCards chargeCards(const ChargeEdition& edition) {
    ChargeCards cards;
    const std::string name = chargeTableName("Const", edition);
    if (name.empty()) return cards;
    worldTable(name.c_str()).forEach([&](const engine::Key& k, const Value& row) {
        if (!row.isTable() || !row["code"].isText()) {
            reportWorldRowFault(name.c_str(), Value(k.toString()), "a row needs a text code");
            return;
        }
        const std::string& code = row["code"].textRef();
        const Value& val = row["val"];
        const auto wrong = [&] {
            reportWorldRowFault(name.c_str(), Value(code), "the value is not a number");
        };
        // The two prices may have decimals and are stored in hundredths; the gold amounts below
        // must be whole numbers and are stored as they are.
        if (code == "month_card_price" || code == "imperial_permanent_card_price") {
            const auto cents = centsOfNumber(val);
            if (!cents) return wrong();
            (code == "month_card_price" ? cards.monthCardPriceCents
                                        : cards.permanentCardPriceCents) = *cents;
            return;
        }
        int64_t* slot = code == "month_card_gold"                    ? &cards.monthCardGold
                        : code == "month_card_get_gold"              ? &cards.monthCardGetGold
                        : code == "imperial_permanent_card_gold"     ? &cards.permanentCardGold
                        : code == "imperial_permanent_card_get_gold" ? &cards.permanentCardGetGold
                                                                     : nullptr;
        // Other codes in the same table are passed over without a report.
        if (!slot) return;
        int64_t n = 0;
        // A rejected value leaves its slot at -1, which readers take as absent.
        if (!wholeValue(val, n)) return wrong();
        *slot = n;
    });
    return cards;
}

std::string chargeReturnColumn(const ChargeEdition& edition) {
    const Value columns = worldTable("ChargeReturnGolds");
    if (edition.isTw && columns["tw"].isTable()) return "tw";
    if (!edition.appRoute.empty() && columns[edition.appRoute].isTable()) return edition.appRoute;
    // Returned without a check that the column exists; chargeReturnExcluded then finds no table
    // and excludes nothing.
    return "normal";
}

bool chargeReturnExcluded(int64_t getVal, const ChargeEdition& edition) {
    const Value column = worldTable("ChargeReturnGolds")[chargeReturnColumn(edition)];
    if (!column.isTable()) return false;
    for (int64_t i = 1; i <= column.size(); ++i) {
        int64_t gold = 0;
        if (wholeValue(column[i], gold) && gold == getVal) return true;
    }
    return false;
}

int64_t chargeRebateBadge(int64_t getVal, int64_t rate, const ChargeEdition& edition) {
    // The early return also keeps the division below on positive numbers, where it rounds down.
    if (getVal <= 0 || rate <= 0 || chargeReturnExcluded(getVal, edition)) return 0;
    // rate and getVal come from the server: keep the product inside 64 bits.
    const int64_t badge = cappedProduct(rate, getVal) / 100;
    const int64_t cap = chargeReturnMaxGold();
    // A negative cap means no limit. Rate 25 on 30 gold gives 750 / 100 = 7; with a cap of 5 the
    // badge shows 5.
    return cap >= 0 && badge > cap ? cap : badge;
}

Value vipRotAwards() {
    const Value table = base::Config::get("VipRotAward");
    return table.isTable() ? table : Value();
}

}  // namespace config
