#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The generated place case of the screen tests: every fixed-size cell drawn outside the box
// that holds it (engine::PlaceCheck: its row, list item or parent, and the clipped layout it
// sits in) fails the test that showed it, unless tools/places_allow.txt still lists the file of
// the call that placed it. That list gives per test binary and source file how many distinct
// calls may still fire, with the reason; a file over its count fails, and a whole run of a
// binary (no filter, no shards) fails on an entry that fires less than its count.
//
// The fixture starts a watch as a test starts (before its screens are made) and ends it when
// the test's screens have been looked at (its end, and each window as it closes);
// endPlaceWatch gives one line per failure.
void startPlaceWatch();
std::vector<std::string> endPlaceWatch();

}  // namespace testing_support
