#pragma once

#include <string>
#include <vector>

namespace config {

// What a loaded table should look like, checked once after its module loads, so that a patched
// file with rows of the wrong shape is reported with where the fault is. Readers stay safe on
// their own (a missing or odd row reads as nothing); the check only tells.
enum class RowsShape {
    Record,       // one record holding `keys`
    List,         // rows 1..n, each a record holding `keys`
    Map,          // records under any key, each holding `keys`
    Numbers,      // rows 1..n, each a number
    NumberMap,    // numbers under any key
    MapOfLists,   // under any key a list of records holding `keys`
    ListOfMaps,   // rows 1..n, each a map of records holding `keys`
    ListOfLists,  // rows 1..n, each a list of records holding `keys`
};

struct RowsCheck {
    const char* table;
    RowsShape shape;
    std::vector<const char*> keys;
};

// Logs each fault of the module's tables (one line each: file, table, row, what is wrong).
// Gives the number of faults found.
int checkTableRows(const std::string& modulePath, const std::vector<RowsCheck>& checks);
// Declares the check as a builder of the module: it runs after every load of the file.
void declareRowsCheck(const std::string& modulePath, std::vector<RowsCheck> checks);

}  // namespace config
