/*
 * Plays a finger's gestures through the touch dispatcher while stepping the director's frames. One
 * drag is a whole gesture, and settle then waits for the content to rest. The walking functions
 * repeat the two until a condition holds or a drag leaves the content where it was. The cell forms
 * pick a new child to start from before each drag.
 */
#include "support/finger.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "support/frame_rate.h"

namespace testing_support {

namespace {

constexpr int kFinger = 41;
// Held still this long before lifting, the release has no speed left to coast on.
constexpr int kHoldFrames = 7;

std::function<void(engine::ScrollView&)>& walkLook() {
    static std::function<void(engine::ScrollView&)> look;
    return look;
}

void lookBeforeTheWalk(engine::ScrollView& view) {
    if (walkLook()) walkLook()(view);
}

}  // namespace

void setWalkLook(std::function<void(engine::ScrollView& view)> look) {
    walkLook() = std::move(look);
}

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    // The middle is taken in the node's own coordinates and then converted: a 100 x 40 node starts
    // from {50, 20}.
    return node.convertToWorldSpace({s.width / 2, s.height / 2});
}

engine::Vec2 drag(engine::Vec2 from, engine::Vec2 by, int steps) {
    auto& touches = engine::EventDispatcher::getInstance();
    auto& director = engine::Director::getInstance();
    // With no steps the finger would lift without having moved; one step makes the whole move at
    // once.
    if (steps < 1) steps = 1;
    touches.touchBegan(kFinger, from);
    engine::Vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
        director.step(kFrame);
        // Worked out from the start each time, so rounding does not add up and the last move lands
        // on from + by: 60 points in 6 steps go 10, 20 and on to 60.
        at = from + by * (static_cast<double>(i) / steps);
        touches.touchMoved(kFinger, at);
    }
    for (int i = 0; i < kHoldFrames; ++i)
        director.step(kFrame);
    touches.touchEnded(kFinger, at);
    director.step(kFrame);
    return at;
}

engine::Vec2 dragFrom(const engine::Node& node, engine::Vec2 by, int steps) {
    return drag(centreOf(node), by, steps);
}

void settle(const engine::ScrollView& view) {
    // Rest means one frame without any change of position; the cap ends the wait for content that
    // never rests.
    for (int i = 0; i < 120; ++i) {
        const engine::Vec2 was = view.getInnerContainerPosition();
        engine::Director::getInstance().step(kFrame);
        if (view.getInnerContainerPosition() == was) return;
    }
}

bool dragUntil(engine::ScrollView& view, engine::Vec2 by, const std::function<bool()>& reached,
               int most) {
    settle(view);
    lookBeforeTheWalk(view);
    for (int i = 0; i < most; ++i) {
        // Asked before each drag, so a condition that already holds costs no drag.
        if (reached && reached()) return true;
        const engine::Vec2 before = view.getInnerContainerPosition();
        dragFrom(view, by);
        settle(view);
        if (view.getInnerContainerPosition() == before) break;
    }
    // Asked once more because the last drag may have met it; without a condition the result is
    // false.
    return reached && reached();
}

void dragToEnd(engine::ScrollView& view, engine::Vec2 by, int most) {
    dragUntil(view, by, nullptr, most);
}

namespace {

// Searches depth first. A hidden child takes its whole subtree out, while a visible one that does
// not qualify is still searched below. The view's own hit test drops cells scrolled out of its
// box, and on equal distances the first found stays.
void nearest(const engine::Node& node, const engine::ScrollView& view, engine::Vec2 middle,
             std::shared_ptr<engine::Widget>& best, double& bestDistance) {
    for (const auto& child : node.getChildren()) {
        if (!child || !child->isVisible()) continue;
        if (auto w = std::dynamic_pointer_cast<engine::Widget>(child)) {
            const engine::Vec2 at = centreOf(*w);
            const double d = (at - middle).length();
            if (w->isTouchEnabled() && w->isEnabled() && w->getContentSize().width > 0 &&
                w->getContentSize().height > 0 && w->hitTest(at) && view.hitTest(at) &&
                d < bestDistance) {
                best = w;
                bestDistance = d;
            }
        }
        nearest(*child, view, middle, best, bestDistance);
    }
}

}  // namespace

std::shared_ptr<engine::Widget> cellNearTheMiddle(engine::ScrollView& view) {
    std::shared_ptr<engine::Widget> best;
    // Larger than any real distance, so the first child that qualifies is taken.
    double distance = 1e300;
    nearest(*view.getInnerContainer(), view, centreOf(view), best, distance);
    return best;
}

bool dragCellsUntil(engine::ScrollView& view, engine::Vec2 by, const std::function<bool()>& reached,
                    int most) {
    settle(view);
    lookBeforeTheWalk(view);
    for (int i = 0; i < most; ++i) {
        if (reached && reached()) return true;
        // Chosen again each round, since the last drag moved the cells and the earlier one may be
        // out of view.
        const auto cell = cellNearTheMiddle(view);
        if (!cell) return false;
        const engine::Vec2 before = view.getInnerContainerPosition();
        dragFrom(*cell, by);
        settle(view);
        if (view.getInnerContainerPosition() == before) break;
    }
    return reached && reached();
}

void dragCellsToEnd(engine::ScrollView& view, engine::Vec2 by, int most) {
    dragCellsUntil(view, by, nullptr, most);
}

}  // namespace testing_support
