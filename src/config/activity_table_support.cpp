/*
 * Reads loosely typed table values into plain C++ types. The field readers share one pattern: nil
 * gives the default silently, a wrong type gives it after a report, and whole numbers pass through
 * wholeValue. Beside them stand a capped product, a scan for integers in free text and a search
 * for a constant by key.
 */
#include "config/activity_table_support.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "config/world_table_support.h"

namespace config {

using engine::Value;

namespace {

void wrongType(const char* table, const char* field, const Value& v, const char* wanted) {
    reportWorldRowFault(table, Value(field),
                        std::string("a ") + v.typeName() + " is not " + wanted);
}

}  // namespace

bool wholeValue(const Value& v, int64_t& out) {
    if (v.isInt()) {
        out = v.toInt();
        return true;
    }
    if (v.isNumber()) {
        const double d = v.toNumber();
        // The bound stays below 2^63 (about 9.22e18), so the cast cannot overflow. 5.0 gives 5;
        // 5.5 is refused and leaves out untouched.
        if (std::isfinite(d) && std::fabs(d) < 9.0e18 && d == std::floor(d)) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    return false;
}

int64_t fieldInt(const char* table, const Value& row, const char* field, int64_t def) {
    const Value& v = row[field];
    if (v.isNil()) return def;
    int64_t out = 0;
    if (wholeValue(v, out)) return out;
    wrongType(table, field, v, "a whole number");
    return def;
}

double fieldNumber(const char* table, const Value& row, const char* field, double def) {
    const Value& v = row[field];
    if (v.isNil()) return def;
    if (v.isNumber() && std::isfinite(v.toNumber())) return v.toNumber();
    wrongType(table, field, v, "a number");
    return def;
}

std::string fieldText(const char* table, const Value& row, const char* field,
                      const std::string& def) {
    const Value& v = row[field];
    if (v.isNil()) return def;
    if (v.isText()) return v.textRef();
    wrongType(table, field, v, "a text");
    return def;
}

int64_t elementInt(const char* table, const Value& list, int64_t i, int64_t def) {
    // No report here: a caller may pass an absent list field straight in, as quizWindows does with
    // start_time.
    if (!list.isTable()) return def;
    const Value& v = list[i];
    if (v.isNil()) return def;
    int64_t out = 0;
    if (wholeValue(v, out)) return out;
    reportWorldRowFault(table, Value(i),
                        std::string("a ") + v.typeName() + " is not a whole number");
    return def;
}

int64_t cappedProduct(int64_t a, int64_t b) {
    int64_t out = 0;
    return __builtin_mul_overflow(a, b, &out) ? INT64_MAX : out;
}

std::vector<int64_t> integersOfText(const std::string& text) {
    std::vector<int64_t> out;
    size_t i = 0;
    while (i < text.size()) {
        // A minus counts only right before a digit, so "10-20" gives 10 and -20, while "- 5" gives
        // 5.
        const bool minus = text[i] == '-' && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!minus && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t j = minus ? i + 1 : i;
        int64_t n = 0;
        bool overflow = false;
        for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j) {
            // Beyond this limit another digit might not fit, so the number is dropped whole:
            // values from 9223372036854775800 up are left out. The loop still consumes the
            // remaining digits, which would otherwise be read as a new number.
            if (n > (INT64_MAX - 9) / 10) overflow = true;
            if (!overflow) n = n * 10 + (text[j] - '0');
        }
        if (!overflow) out.push_back(minus ? -n : n);
        i = j;
    }
    return out;
}

Value constantRow(const char* table, const char* keyField, const std::string& key) {
    const Value rows = worldTable(table);
    Value found;
    rows.forEach([&](const engine::Key&, const Value& row) {
        // Rows that are not tables, or whose key is not text, are passed over without a report.
        if (row.isTable() && row[keyField].isText() && row[keyField].textRef() == key) {
            found = row;
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace config
