#pragma once

#include <functional>
#include <memory>

#include "engine/core/geometry.h"

namespace engine {
class Node;
class ScrollView;
class Widget;
}  // namespace engine

namespace testing_support {

// A finger on the screen, as a player moves it: every touch goes through the touch dispatcher
// (began, moved in steps one frame apart, ended), so a scroll view moves only where a finger
// dragging from that point would move it.

// The centre of a node's box, in scene points.
engine::Vec2 centreOf(const engine::Node& node);

// Finger down at `from`, moved by `by` in `steps` equal moves one frame apart, held still for
// a moment (so nothing coasts on after it) and lifted. Gives where it lifted.
engine::Vec2 drag(engine::Vec2 from, engine::Vec2 by, int steps = 6);
// The same from the centre of `node` (a cell, a button, a card).
engine::Vec2 dragFrom(const engine::Node& node, engine::Vec2 by, int steps = 6);

// Drags the view by `by` from the centre of the part of it on screen (wherever a finger lands,
// a cell or a gap), again and again until `reached` holds or the content stops moving. True when
// `reached` holds at the end.
bool dragUntil(engine::ScrollView& view, engine::Vec2 by, const std::function<bool()>& reached,
               int most = 1000);
// Steps frames until the view's content rests (a spring back or a coast is over).
void settle(const engine::ScrollView& view);
// Drags the view by `by` until its content stops moving (an end reached).
void dragToEnd(engine::ScrollView& view, engine::Vec2 by, int most = 1000);

// The touchable child of the view, on screen, whose centre lies nearest the view's centre
// (a cell where a finger lands, never a gap); nullptr when none is.
std::shared_ptr<engine::Widget> cellNearTheMiddle(engine::ScrollView& view);
// dragUntil and dragToEnd with every drag begun on such a cell. False, or an end not reached,
// also when no cell is on screen to begin on.
bool dragCellsUntil(engine::ScrollView& view, engine::Vec2 by, const std::function<bool()>& reached,
                    int most = 1000);
void dragCellsToEnd(engine::ScrollView& view, engine::Vec2 by, int most = 1000);

// A look over a view as a test starts to walk it (dragUntil, dragToEnd and their cell forms,
// once the view has settled, before the first drag): the screen tests set it to the quiet
// finger case, so a list that holds more than it shows only in the middle of its test is
// checked there. Unset (the default): nothing.
void setWalkLook(std::function<void(engine::ScrollView& view)> look);

}  // namespace testing_support
