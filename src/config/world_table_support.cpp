/*
 * Gives the table readers forgiving access to design data: a value of the wrong type is logged and
 * read as nil, and malformed award pairs are dropped. Row lookups build on worldTable, and their
 * faults pass through firstReport, which remembers the texts by table so that repeated reads do
 * not flood the log. A module declared through declareWorldTableModule clears that memory with a
 * builder. The remaining helpers collect award cells, find bands and fill texts.
 */
#include "config/world_table_support.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/enums_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

// Faults already logged, by table: a fault is logged once per load of its table's module.
std::unordered_map<std::string, std::unordered_set<std::string>>& reportedFaults() {
    static std::unordered_map<std::string, std::unordered_set<std::string>> faults;
    return faults;
}

bool firstReport(const std::string& table, const std::string& text) {
    // insert tells whether the text was new, so testing and remembering are one step. The whole
    // text is compared, so two different faults of one row are both logged.
    return reportedFaults()[table].insert(text).second;
}

std::string keyText(const Value& key) {
    // Quotes keep the text key "5" apart from the number 5 in the log.
    return key.isText() ? "\"" + key.textRef() + "\"" : key.toText("?");
}

std::optional<int64_t> wholeNumber(const Value& v) {
    if (v.isInt()) return v.toInt();
    if (v.isNumber()) {
        // Only whole doubles inside the 64-bit range convert; the cast is undefined beyond it.
        const double d = v.toNumber();
        // So 3.0 gives 3 and 3.5 gives nothing. NaN fails the comparisons and gives nothing
        // either.
        if (d >= -9.2e18 && d <= 9.2e18 && d == std::floor(d)) return static_cast<int64_t>(d);
    }
    return std::nullopt;
}

}  // namespace

void reportWorldRowFault(const char* table, const Value& key, const std::string& what) {
    const std::string text = std::string(table) + "[" + keyText(key) + "]: " + what;
    if (firstReport(table, text)) engine::logError("config: %s", text.c_str());
}

void clearWorldRowFaults(const std::vector<std::string>& tables) {
    for (const std::string& table : tables)
        reportedFaults().erase(table);
}

void declareWorldTableModule(const char* path, std::initializer_list<const char*> tables) {
    ConfigLoader::declareTables(path, tables);
    // The names are copied into strings because the builder runs later, when the array behind the
    // initializer_list may be gone.
    std::vector<std::string> names(tables.begin(), tables.end());
    ConfigLoader::declareBuilder(path, [names = std::move(names)] { clearWorldRowFaults(names); });
}

Value worldTable(const char* name) {
    const Value t = base::Config::get(name);
    if (t.isTable()) return t;
    // A nil table stays silent here; only a value of another type is worth a log line.
    if (!t.isNil()) {
        const std::string text = std::string(name) + " is a " + t.typeName() + ", not a table";
        if (firstReport(name, text))
            engine::logError("config: %s; it reads as empty", text.c_str());
    }
    return Value();
}

Value worldRow(const char* name, const Value& key) {
    const Value row = worldTable(name)[key];
    if (row.isTable() || row.isNil()) return row;
    reportWorldRowFault(name, key, std::string("a ") + row.typeName() + " is not a record");
    return Value();
}

int64_t worldOpenLevel(const char* constantTable) {
    const Value lev = worldTable(constantTable)["role_lev"];
    if (!lev.isNil() && !lev.isNumber())
        reportWorldRowFault(constantTable, Value("role_lev"), "the opening level is not a number");
    return lev.isNumber() ? lev.toInt() : 0;
}

bool worldOpenAt(const char* constantTable, int64_t roleLevel) {
    const int64_t lev = worldOpenLevel(constantTable);
    // An opening level of 0 stands for a missing or unusable constant, so it keeps the feature
    // closed instead of opening it to everyone.
    return lev > 0 && roleLevel >= lev;
}

void appendItemCells(std::vector<AwardCell>& out, const Value& items) {
    if (!items.isTable()) return;
    for (int64_t i = 1; i <= items.size(); ++i) {
        const auto id = wholeNumber(items[i][1]);
        const auto count = wholeNumber(items[i][2]);
        // Both halves of the {id, count} pair must be whole numbers, otherwise the row is left
        // out. Cells already in out are kept, so several lists can be gathered by repeated calls.
        if (id && count) out.push_back({*id, *count});
    }
}

void appendAssetCells(std::vector<AwardCell>& out, const Value& assets) {
    if (!assets.isTable()) return;
    for (int64_t i = 1; i <= assets.size(); ++i) {
        const Value& asset = assets[i][1];
        const auto amount = wholeNumber(assets[i][2]);
        if (!amount) continue;
        std::optional<int64_t> code = wholeNumber(asset);
        // An asset may be given by number or by name; the name is looked up only when the number
        // reading fails.
        if (!code && asset.isText()) code = EnumsTables::assetCode(asset.textRef());
        if (code) out.push_back({*code, *amount});
    }
}

int64_t firstBandIndex(const char* table, const Value& rows, const char* low, const char* high,
                       int64_t value, bool rankBand) {
    // In a rank band the value 0 means no rank, so it matches nothing even if a band starts at 0.
    if (!rows.isTable() || (rankBand && value == 0)) return 0;
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        const auto lo = wholeNumber(row[low]);
        const auto hi = wholeNumber(row[high]);
        if (!lo || !hi) {
            reportWorldRowFault(table, Value(i),
                                std::string("a band needs whole numbers ") + low + " and " + high);
            continue;
        }
        // Both ends belong to the band and the first match wins: with bands 1 to 3 and 4 to 10,
        // the value 4 gives index 2. Rows after the match are not examined, so their faults go
        // unreported until a search reaches them.
        if (*lo <= value && value <= *hi) return i;
    }
    // Rows count from 1, so 0 is free to mean no match.
    return 0;
}

Value firstBandRow(const char* table, const Value& rows, const char* low, const char* high,
                   int64_t value, bool rankBand) {
    const int64_t i = firstBandIndex(table, rows, low, high, value, rankBand);
    return i > 0 ? rows[i] : Value();
}

std::string fillDesignText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            // Arguments are used in order and their text is not scanned again, so a percent sign
            // inside one is harmless. A %s beyond the last argument stays in the output as
            // written, and surplus arguments are ignored.
            if (format[i + 1] == 's' && next < args.size()) {
                out += args[next++];
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

std::string chineseNumeral(int64_t n) {
    static const char* const kNumerals[] = {"一", "二", "三", "四", "五",
                                            "六", "七", "八", "九", "十"};
    // Numbers outside 1 to 10 are written in digits, so 11 gives "11".
    if (n >= 1 && n <= 10) return kNumerals[n - 1];
    return std::to_string(n);
}

}  // namespace config
