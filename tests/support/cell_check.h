#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The generated cell case of the screen tests: every item or reward cell handed data that names
// no item it can show (engine::CellCheck: a table without a bid, a bare number, a record or id
// of 0) fails the test that filled it, unless tools/cells_allow.txt still lists the file of the
// call that filled it, per test binary and source file with a count and the reason, as the size
// case's list does.
//
// The fixture starts a watch as a test starts and ends it after the test's screens are taken
// down; endCellWatch gives one line per failure.
void startCellWatch();
std::vector<std::string> endCellWatch();

}  // namespace testing_support
