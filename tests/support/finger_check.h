#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace testing_support {

// The generated finger case every test runs over the windows it leaves open (the engine
// fixture calls it at teardown): each scroll view on screen whose content is larger than
// itself is dragged by a finger from the centre of a visible touchable child of each kind it
// holds (its class and its name without numbers) and must move each time, and a tap on a child
// it was dragged from must still do what a tap does: its callback hears the tap, or its list
// selects it (a child with neither is checked as a press). Then, at the test's end, the view is
// dragged by the finger to the end it scrolls to: its last child (the lowest, or the right-most)
// must stand wholly inside the view, and a finger on it, or on what it holds to be touched, must
// press it, unless a window opened over the screen lies above it there (cover_check.h). A child a
// view must not move from is listed in finger_check.cpp by its kind, with the reason.
struct FingerCheck {
    int viewsDragged = 0;               // views a drag from a child was tried on
    std::vector<std::string> failures;  // one line per view that failed
};
FingerCheck checkScrollViewsTakeAFinger(engine::Node& root);
// The same over a window that is closing while its test goes on: the finger takes no time,
// fires no tap and leaves every view where it stood.
FingerCheck checkClosingWindowTakesAFinger(engine::Node& root);
// The same, as quietly, over one view while its test goes on: just before it leaves the screen
// (its window or page removed, a list taken down), or as the test starts to walk it by drags.
FingerCheck checkLeavingViewTakesAFinger(engine::ScrollView& view);

// The path of names from the scene down to a node, for messages.
std::string nodePath(const engine::Node& node);

}  // namespace testing_support
