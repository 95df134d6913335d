#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Shared by the readers of the world and dungeon tables. A row that a reader needs but that is
// not a record (a patched table with rows of the wrong shape) is reported once per load of the
// tables, naming the table and the row, and then reads as absent.

// The table under `name` in Config when it is a table; nil otherwise (a table of another type
// is reported once).
engine::Value worldTable(const char* name);
// Row `key` of the table when it is a record; nil when absent or of the wrong shape (reported).
engine::Value worldRow(const char* name, const engine::Value& key);
// Reports a fault of a row once per load of the tables ("DungeonEndlessShop[3]: ...").
void reportWorldRowFault(const char* table, const engine::Value& key, const std::string& what);
// Forgets the faults reported for these tables: their module has loaded again.
void clearWorldRowFaults(const std::vector<std::string>& tables);
// Declares a module of these tables: every fresh load of it reports its faulty rows again.
void declareWorldTableModule(const char* path, std::initializer_list<const char*> tables);

// The role_lev of an event's constant record (0 when missing; reported when not a number), and
// whether a role of that level may take part (never while the level is missing).
int64_t worldOpenLevel(const char* constantTable);
bool worldOpenAt(const char* constantTable, int64_t roleLevel);

// One cell of an award list: an item id or an asset code, and a count.
struct AwardCell {
    int64_t id = 0;
    int64_t count = 0;
    friend bool operator==(const AwardCell&, const AwardCell&) = default;
};
// Appends {id, count, ...} entries of an item list; entries that are not a pair of numbers are
// left out.
void appendItemCells(std::vector<AwardCell>& out, const engine::Value& items);
// Appends {asset, amount} entries, the asset given by its code or by its word; a word without
// an asset code is left out.
void appendAssetCells(std::vector<AwardCell>& out, const engine::Value& assets);

// The first row of an ordered list whose band [row[low], row[high]] holds `value` (both ends
// included); nil when none does. With `rankBand`, 0 (unranked) matches no band. A row without
// both bounds matches nothing and is reported under `table`.
engine::Value firstBandRow(const char* table, const engine::Value& rows, const char* low,
                           const char* high, int64_t value, bool rankBand);
// The position (from 1) of that row, or 0.
int64_t firstBandIndex(const char* table, const engine::Value& rows, const char* low,
                       const char* high, int64_t value, bool rankBand);

// A design text with its "%s" filled in order from `args` and "%%" written as "%"; a "%s"
// beyond the arguments stays as it is.
std::string fillDesignText(const std::string& format, const std::vector<std::string>& args);

// The Chinese numeral of 1 to 10 ("一" to "十"); other numbers in digits.
std::string chineseNumeral(int64_t n);

}  // namespace config
