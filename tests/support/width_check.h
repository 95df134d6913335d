#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The width mode of the screen checks: with KESTRAVA_SCREEN_CHECK_WIDTH set (960, 1600 ...),
// every screen test runs on a screen of that width, and the screens it leaves standing are
// judged for controls a player cannot reach there. Only the shared checks judge in this mode:
// a test's own position assertions are written for the design's 1280.

// The width the mode asks for, or 0 when it is off.
double screenCheckWidth();
// (The screen checks set the width as each test starts and give the design's back at its end:
// startScreenChecks, endSizeChecks.)

// One line per control at rest (shown, enabled, touch on, in the running scene, not moving)
// whose centre of what shows of it (its box cut by its clipping ancestors) lies outside the
// visible band, with its path and box; a control clipped away wholly (scrolled out) is none.
std::vector<std::string> offScreenControls();

}  // namespace testing_support
