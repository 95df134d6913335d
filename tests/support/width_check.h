#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace testing_support {

// The width mode of the screen checks: with KESTRAVA_SCREEN_CHECK_WIDTH set (960, 1600 ...),
// every screen test runs on a screen of that width, and the screens it leaves standing are
// judged for controls a player cannot reach there. Only the shared checks judge in this mode:
// a test's own position assertions are written for the design's 1280, so its own failures do not
// count. Each failure of a shared check goes, with the test's name, to the file
// KESTRAVA_SCREEN_CHECK_REPORT names (appended; scripts/test.sh fails a run that leaves it not
// empty, or that crashed or hung). A failure tools/widths_left.txt lists, a site found at that
// width and not mended yet, goes to the same name with ".left" after it instead ("<widths>
// <pattern of "<Suite.Test>: <the failure's first line>"> | <what is wrong>", '*' any run of
// characters): a site not listed fails the run, so none comes back unseen.

// The width the mode asks for, or 0 when it is off.
double screenCheckWidth();
// (The screen checks set the width as each test starts and give the design's back at its end:
// startScreenChecks, endSizeChecks.)

// While one lives, a failure is a shared check's (the size, place, cell, cover, finger, refresh
// and off-screen cases, the window case): in the width mode it goes to the report. Nested guards
// count once.
class ScreenCheckScope {
  public:
    ScreenCheckScope();
    ~ScreenCheckScope();
    ScreenCheckScope(const ScreenCheckScope&) = delete;
    ScreenCheckScope& operator=(const ScreenCheckScope&) = delete;
};

// In the width mode, watches the test's failures for the report (once a process; the screen
// checks call it as each test starts).
void watchScreenCheckFailures();

// Whether the test has failed by what judges it, for a check that is skipped after a failure:
// in the width mode a shared check's failure alone, else any.
bool judgedFailure();

// One line per control at rest (shown, enabled, touch on, in the running scene, not moving)
// whose centre of what shows of it (its box cut by its clipping ancestors) lies outside the
// visible band, with its path and box; a control clipped away wholly (scrolled out) is none, and
// so is one tools/widths_allow.txt lets stand off the screen at this width (a bar its design
// folds off an edge: one entry a line, "<widths> <path pattern> | "<the design's line>"", the
// widths a comma list or "all", '*' in the pattern any run of characters, '#' for comments).
std::vector<std::string> offScreenControls();

// One line per full-screen touch root that leaves the sides of a screen wider than the design's
// untouched: a widget shown, running, touch on and swallowing, hung on a layer of the scene or
// opened as a window, whose box covers the design frame, and whose own hit test misses a point
// 2 in from the visible area's left or right edge at mid-height. Such a root lets a tap beside
// it reach what lies under a modal, and leaves those sides undimmed and closing nothing. With a
// node given, only that node and what it holds (a window as it closes).
std::vector<std::string> sideLeavingRoots(const engine::Node* within = nullptr);

}  // namespace testing_support
