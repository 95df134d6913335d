#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace testing_support {

// The generated cover case of the screen tests: every control at rest that a player may touch
// (shown, enabled, touch on, with a callback or a row of a list; a repeating action on it or what
// holds it, a countdown's tick or a pulse, leaves it at rest) is hit-tested through the touch
// dispatcher, without calling any listener, at the centre of what shows of it (its box cut by
// its clipping ancestors and the screen). The first listener that would claim the touch and keep
// it must be the control's own, or one of a node inside it: a widget's own listener asks the
// widget, any other listener of a node claims a touch inside its node's box. A node of a window
// opened over the screen passes the control: the taker hangs, below what it shares with the
// control, in a window's ground (a touch layer over the whole screen, such as a popup's dim
// layer, or the root of a window the client opened, drawn across the screen's whole height or
// width, such as a drawer at its edge: setOpenedWindows tells which). A layer itself, a bar hung
// straight on a layer, a bar inside a window, and a list and what it holds are none, however far
// they reach, so a cover from another layer is judged like any other; to a control on a test's own
// holder put on the scene beside the layers (a stand-in for its window), what the layers hold is
// another window. A node of no area (a test left it without its picture) takes a touch at its very
// point only and covers nothing; a copy of the control stacked exactly over it (same kind, path and
// box) is what the player sees there. A control drawn under what holds it (a tab behind its panel)
// is judged at the centre of its part outside that node; a holder that draws nothing (a bare touch
// area) hides nothing, so there the control is covered. A control reached at its centre must also
// hold a fingertip (kFingertip, cut to the size of what shows of it) clear of every other node over
// it somewhere on what shows of it. A fault names the covered control, the node that took the
// touch, their drawn boxes and the calls that sized them (engine::SizedAt).
//
// A control left at 0 x 0 (its picture missing in a test) is judged as a fingertip
// (kFingertip) hung from its point as its anchor says, widened to the box of what it holds: the
// place a tap aimed at it lands, which is all a test without pictures fixes of its size.
//
// A fault the design's own numbers make is listed in tools/covers_allow.txt: the test binary, the
// end of the covered control's path and of the path of the node over it (without numbers),
// optionally from=N (only the N-th shown child of its holder and those after it: the cells of a
// row that reach the node over them), and the quoted line of the design that puts them there. One
// found and not mended yet stands in tools/covers_left.txt with its reason.
inline constexpr engine::Size kFingertip{40, 40};

// Whether a node is the root of a window the client opened (the view manager's note of what it
// opened); the screen checks set it. Unset, only a touch layer over the whole screen is a window.
void setOpenedWindows(std::function<bool(const engine::Node&)> test);

// One line per covered control under `root` (the running scene when null).
std::vector<std::string> coveredControls(const engine::Node* root = nullptr);

// Where a finger at `at` (scene points) lands, for a control it is meant for: reached (the
// control or a node inside it claims first), under a window opened over it, or taken by
// another node.
struct FingerLanding {
    enum class Kind { Reached, UnderAWindow, Taken } kind = Kind::Reached;
    std::shared_ptr<engine::Node> taker;  // the node that keeps the touch, when not reached
};
FingerLanding whereAFingerLands(const engine::Widget& control, engine::Vec2 at);

}  // namespace testing_support
