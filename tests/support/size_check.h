#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The generated size case of the screen tests: every size a picture was asked that it does
// not draw, and every bar shown with nothing to fill (engine::SizeCheck), fails the test that
// made it, unless tools/sizes_allow.txt still lists the file the call stands in. That list
// gives per test binary and source file how many distinct calls may still fire, with the
// reason; a file over its count fails, and a whole run of a binary (no filter, no shards)
// fails on an entry that fires less than its count.
//
// The fixture starts a watch as a test starts and ends it after the test's screens are taken
// down; endSizeWatch gives one line per failure.
void startSizeWatch();
std::vector<std::string> endSizeWatch();

// The source file of a call as the list names it: from "src/" or "tests/" on.
std::string sizeSiteFile(const std::string& compiledPath);

}  // namespace testing_support
