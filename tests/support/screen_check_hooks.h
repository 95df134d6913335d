#pragma once

#include <functional>

namespace testing_support {

// The screen checks a binary runs every test of the engine fixture under (screen_checks.h), in
// the fixture's order: start as the test's scene runs; at teardown, look at the standing screens
// (and run the finger case over them), end the place checks, take everything down, end the size
// checks. Unset (the default): the tests run bare.
struct ScreenCheckHooks {
    std::function<void()> start;
    std::function<void()> lookAtStanding;
    std::function<void()> endPlaces;
    std::function<void()> endSizes;
};
void setScreenCheckHooks(ScreenCheckHooks hooks);

}  // namespace testing_support
