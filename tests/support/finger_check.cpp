#include "support/finger_check.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"
#include "support/finger.h"
#include "support/frame_rate.h"

namespace testing_support {

namespace {

constexpr int kFinger = 43;
constexpr double kDragLength = 40;  // well past the view's 7 point threshold
constexpr int kDragSteps = 8;

// Children a view must not move from, by the child's kind, with the reason.
struct Exempt {
    std::string_view kind;
    std::string_view reason;
};
constexpr Exempt kExempt[] = {
    {"Slider", "its knob follows the finger: a drag on it sets its value (the value sliders)"},
};

bool exempt(const engine::Widget& child) {
    for (const Exempt& e : kExempt) {
        if (child.kind() == e.kind) return true;
    }
    return false;
}

void collect(const engine::Node& node, std::vector<std::shared_ptr<engine::ScrollView>>& out) {
    for (const auto& child : node.getChildren()) {
        if (!child || !child->isVisible()) continue;
        if (auto view = std::dynamic_pointer_cast<engine::ScrollView>(child)) out.push_back(view);
        collect(*child, out);
    }
}

// Touchable widgets under `node` whose centre a finger can reach inside `view`, in draw order
// (the last one is the top-most).
void touchables(const engine::Node& node, const engine::ScrollView& view,
                std::vector<std::shared_ptr<engine::Widget>>& out) {
    for (const auto& child : node.getChildren()) {
        if (!child || !child->isVisible()) continue;
        // A nested view is checked on its own; its cells move it, not necessarily this one.
        if (dynamic_cast<const engine::ScrollView*>(child.get()) != nullptr) continue;
        if (auto w = std::dynamic_pointer_cast<engine::Widget>(child)) {
            const engine::Vec2 at = centreOf(*w);
            if (w->isTouchEnabled() && w->isEnabled() && !exempt(*w) &&
                w->getContentSize().width > 0 && w->getContentSize().height > 0 && w->hitTest(at) &&
                view.hitTest(at)) {
                out.push_back(w);
            }
        }
        touchables(*child, view, out);
    }
}

bool anyHighlighted(const engine::Node& node) {
    for (const auto& child : node.getChildren()) {
        if (!child) continue;
        const auto* w = dynamic_cast<const engine::Widget*>(child.get());
        if (w != nullptr && w->isHighlighted()) return true;
        if (anyHighlighted(*child)) return true;
    }
    return false;
}

// The drag that has room: along the scrolling axis toward the end the content is not at.
engine::Vec2 dragWithRoom(engine::ScrollView& view) {
    const engine::Size box = view.getContentSize();
    const engine::Size inner = view.getInnerContainerSize();
    const engine::Vec2 at = view.getInnerContainerPosition();
    using D = engine::ScrollView::Direction;
    const D d = view.getDirection();
    if ((d == D::HORIZONTAL || d == D::BOTH) && inner.width > box.width + 0.5) {
        const double lowest = box.width - inner.width;
        return {at.x > lowest + 1 ? -kDragLength : kDragLength, 0};
    }
    if ((d == D::VERTICAL || d == D::BOTH) && inner.height > box.height + 0.5) {
        const double lowest = box.height - inner.height;
        return {0, at.y < -1 ? kDragLength : (at.y > lowest + 1 ? -kDragLength : kDragLength)};
    }
    return {};
}

}  // namespace

std::string nodePath(const engine::Node& node) {
    std::string path;
    for (const engine::Node* n = &node; n != nullptr; n = n->getParent()) {
        const std::string part = n->getName().empty() ? std::string(n->kind()) : n->getName();
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

namespace {

// `quiet`: the window is closing and the test goes on after it. Its finger takes no time (no
// frame is stepped), lifts as a cancel so no tap fires, and every view is put back where it
// stood; a tap is checked as a press alone.
FingerCheck check(engine::Node& root, bool quiet) {
    FingerCheck result;
    auto& touches = engine::EventDispatcher::getInstance();
    auto& director = engine::Director::getInstance();
    std::vector<std::shared_ptr<engine::ScrollView>> views;
    collect(root, views);
    for (const auto& view : views) {
        if (!engine::isLive(view) || !view->isVisibleInTree() || !view->isTouchEnabled() ||
            !view->isEnabled()) {
            continue;
        }
        const engine::Vec2 by = dragWithRoom(*view);
        if (by == engine::Vec2{}) continue;  // its content fits
        if (quiet) {
            if (view->isScrolling()) continue;  // under way: a finger would stop it
        } else {
            settle(*view);
        }
        std::vector<std::shared_ptr<engine::Widget>> cells;
        touchables(*view->getInnerContainer(), *view, cells);
        // The top-most first: that is the one a finger at its centre lands on.
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            const auto& cell = *it;
            if (!engine::isLive(cell) || !engine::isLive(view)) break;
            const engine::Vec2 from = centreOf(*cell);
            touches.touchBegan(kFinger, from);
            // Something over the view (another window) took it: not this view's finger.
            if (!engine::isLive(view) || !anyHighlighted(*view->getInnerContainer())) {
                touches.touchCancelled(kFinger, from);
                continue;
            }
            ++result.viewsDragged;
            const engine::Vec2 before = view->getInnerContainerPosition();
            for (int i = 1; i <= kDragSteps; ++i) {
                if (!quiet) director.step(kFrame);
                touches.touchMoved(kFinger, from + by * (static_cast<double>(i) / kDragSteps));
            }
            const bool moved = engine::isLive(view) && view->getInnerContainerPosition() != before;
            if (quiet) {
                touches.touchCancelled(kFinger, from + by);
                if (engine::isLive(view)) {
                    view->stopAutoScroll();
                    view->setInnerContainerPosition(before);
                }
            } else {
                touches.touchEnded(kFinger, from + by);
            }
            if (!moved) {
                result.failures.push_back(nodePath(*view) + ": a drag from " + nodePath(*cell) +
                                          " did not move it");
                break;
            }
            if (!engine::isLive(view)) break;
            if (!quiet) settle(*view);
            // A tap on the child, where it now stands, is still a press of it.
            if (!engine::isLive(cell) || !cell->isVisibleInTree()) break;
            const engine::Vec2 at = centreOf(*cell);
            if (!cell->hitTest(at) || !view->hitTest(at)) break;  // scrolled out of view
            touches.touchBegan(kFinger, at);
            const bool pressed = engine::isLive(view) && anyHighlighted(*view->getInnerContainer());
            if (touches.isTouchInProgress(kFinger)) {
                if (quiet) {
                    touches.touchCancelled(kFinger, at);
                } else {
                    touches.touchEnded(kFinger, at);
                }
            }
            if (!pressed) {
                result.failures.push_back(nodePath(*view) + ": a tap on " + nodePath(*cell) +
                                          " no longer reaches it");
            }
            break;
        }
    }
    return result;
}

}  // namespace

FingerCheck checkScrollViewsTakeAFinger(engine::Node& root) {
    return check(root, false);
}

FingerCheck checkClosingWindowTakesAFinger(engine::Node& root) {
    return check(root, true);
}

}  // namespace testing_support
