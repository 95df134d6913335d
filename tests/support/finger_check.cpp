#include "support/finger_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string_view>
#include <typeinfo>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "support/cover_check.h"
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

// A kind of child: its class and its name without the numbers (cells named by their place
// are one kind).
std::string kindOf(const engine::Widget& w) {
    std::string key = typeid(w).name();
    key += '/';
    for (const char ch : w.getName()) {
        if (ch < '0' || ch > '9') key += ch;
    }
    return key;
}

// The list items holding `cell` (itself or an ancestor), innermost first, with their lists.
std::vector<std::pair<engine::ListView*, const engine::Widget*>> listItemsOf(
    const engine::Widget& cell) {
    std::vector<std::pair<engine::ListView*, const engine::Widget*>> out;
    const engine::Node* n = &cell;
    while (n != nullptr && n->getParent() != nullptr) {
        const engine::Node* container = n->getParent();
        auto* list = dynamic_cast<engine::ListView*>(container->getParent());
        const auto* item = dynamic_cast<const engine::Widget*>(n);
        if (list != nullptr && item != nullptr && list->getIndex(item) >= 0) {
            out.emplace_back(list, item);
        }
        n = container;
    }
    return out;
}

constexpr int kMostKinds = 12;
constexpr int kMostDragsToEnd = 60;

constexpr double kInside = 2;  // points the last child may stand over the view's edge

// The box of a node in scene points.
engine::Rect sceneBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The child the list ends with: the lowest of a vertical list, the right-most of a
// horizontal one.
std::shared_ptr<engine::Node> lastChild(engine::ScrollView& view, bool vertical) {
    std::shared_ptr<engine::Node> last;
    double best = 0;
    for (const auto& child : view.getInnerContainer()->getChildren()) {
        if (!child || !child->isVisible() || child->getContentSize().width < 1 ||
            child->getContentSize().height < 1)
            continue;
        const engine::Rect box = sceneBox(*child);
        const double end = vertical ? -box.origin.y : box.origin.x + box.size.width;
        if (!last || end > best) {
            last = child;
            best = end;
        }
    }
    return last;
}

// A window the case's own tap opened over the whole view (a reward's tips over a strip that
// already stood at its end, so no drag to the end was taken) takes a finger on the last child as
// it takes one on any other cell: that list's last entry is left to its own test, as where the
// drags were taken. True when a finger on another touchable cell does not press it either.
bool coveredWhole(engine::ScrollView& view, const engine::Node& last) {
    std::vector<std::shared_ptr<engine::Widget>> cells;
    touchables(*view.getInnerContainer(), view, cells);
    std::erase_if(cells, [&](const auto& w) {
        for (const engine::Node* n = w.get(); n != nullptr; n = n->getParent())
            if (n == &last) return true;
        return false;
    });
    if (cells.empty()) return false;
    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Vec2 c = centreOf(*cells.back());
    touches.touchBegan(kFinger, c);
    const bool pressed = engine::isLive(&view) && anyHighlighted(*view.getInnerContainer());
    if (touches.isTouchInProgress(kFinger)) touches.touchCancelled(kFinger, c);
    return !pressed;
}

// The list dragged by a finger to the end it scrolls to: its last child must stand wholly inside
// the view, and a finger on it (or on what it holds to be touched) must press it.
void checkLastChild(const std::shared_ptr<engine::ScrollView>& view, FingerCheck& result) {
    // A page view turns by swipes a page at a time: its pages are walked by its own tests.
    if (dynamic_cast<const engine::PageView*>(view.get()) != nullptr) return;
    auto& touches = engine::EventDispatcher::getInstance();
    using D = engine::ScrollView::Direction;
    const engine::Size box = view->getContentSize();
    const engine::Size inner = view->getInnerContainerSize();
    const bool vertical = view->getDirection() != D::HORIZONTAL && inner.height > box.height + 0.5;
    const bool horizontal = view->getDirection() != D::VERTICAL && inner.width > box.width + 0.5;
    if (!vertical && !horizontal) return;
    // Toward the end: up for a vertical list (its content moves up), left for a horizontal one.
    const engine::Vec2 by = vertical ? engine::Vec2{0, box.height * 0.6 * view->getScaleY()}
                                     : engine::Vec2{-box.width * 0.6 * view->getScaleX(), 0};
    for (int i = 0; i < kMostDragsToEnd && engine::isLive(view); ++i) {
        const engine::Vec2 before = view->getInnerContainerPosition();
        const engine::Vec2 from = centreOf(*view) - by * 0.5;
        touches.touchBegan(kFinger, from);
        for (int k = 1; k <= kDragSteps; ++k) {
            engine::Director::getInstance().step(kFrame);
            touches.touchMoved(kFinger, from + by * (static_cast<double>(k) / kDragSteps));
        }
        touches.touchCancelled(kFinger, from + by);
        if (!engine::isLive(view)) return;
        settle(*view);
        if (view->getInnerContainerPosition() == before) break;
    }
    if (!engine::isLive(view) || !view->isVisibleInTree()) return;
    // Short of the end the drags were taken by something over the view (a window a tap opened),
    // or the view ran past the case's drags (a list of thousands, a reveal scrolling it back):
    // its last child is judged where a finger brings it, by the list's own tests.
    const engine::Vec2 now = view->getInnerContainerPosition();
    const engine::Size size = view->getContentSize();
    const engine::Size full = view->getInnerContainerSize();
    const bool atEnd = vertical ? now.y >= -kInside : now.x <= size.width - full.width + kInside;
    if (!atEnd) return;
    const auto last = lastChild(*view, vertical);
    if (!last) return;
    const engine::Rect shown = sceneBox(*view);
    const engine::Rect at = sceneBox(*last);
    // Past the end it was dragged to, or across the other axis: out of every finger's reach. A
    // last child short of the end (content taller than what it holds) was passed on the way.
    const bool across =
        vertical ? at.origin.x < shown.origin.x - kInside ||
                       at.origin.x + at.size.width > shown.origin.x + shown.size.width + kInside
                 : at.origin.y < shown.origin.y - kInside ||
                       at.origin.y + at.size.height > shown.origin.y + shown.size.height + kInside;
    const bool past =
        vertical ? at.origin.y < shown.origin.y - kInside
                 : at.origin.x + at.size.width > shown.origin.x + shown.size.width + kInside;
    const bool inside = !across && !past;
    if (!inside) {
        result.failures.push_back(nodePath(*view) + ": dragged to its end, its last child " +
                                  nodePath(*last) + " does not stand wholly inside it");
        return;
    }
    std::vector<std::shared_ptr<engine::Widget>> cells;
    if (auto w = std::dynamic_pointer_cast<engine::Widget>(last)) {
        const engine::Vec2 c = centreOf(*w);
        if (w->isTouchEnabled() && w->isEnabled() && w->hitTest(c) && view->hitTest(c))
            cells.push_back(w);
    }
    touchables(*last, *view, cells);
    if (cells.empty()) return;  // nothing in it takes a finger
    const auto& cell = cells.back();
    const engine::Vec2 c = centreOf(*cell);
    // A window opened over the list (by a tap of the case's own, say) takes the finger there:
    // not the list's fault, and its last entry is left to the list's own test.
    if (whereAFingerLands(*cell, c).kind == FingerLanding::Kind::UnderAWindow) return;
    touches.touchBegan(kFinger, c);
    const bool pressed = engine::isLive(view) && anyHighlighted(*view->getInnerContainer());
    if (touches.isTouchInProgress(kFinger)) touches.touchCancelled(kFinger, c);
    if (!pressed && engine::isLive(view) && coveredWhole(*view, *last)) return;
    if (!pressed)
        result.failures.push_back(nodePath(*view) +
                                  ": dragged to its end, a finger on its last child " +
                                  nodePath(*cell) + " does not press it");
}

// `quiet`: the view's window is closing while its test goes on. Its finger takes no time (no frame
// is stepped), lifts as a cancel so no tap fires, and every view is put back where it stood; a tap
// is checked as a press alone. Gives whether a finger reached the view at all.
bool checkView(const std::shared_ptr<engine::ScrollView>& view, bool quiet, FingerCheck& result) {
    auto& touches = engine::EventDispatcher::getInstance();
    auto& director = engine::Director::getInstance();
    if (dragWithRoom(*view) == engine::Vec2{}) return false;  // its content fits
    if (quiet) {
        if (view->isScrolling()) return false;  // under way: a finger would stop it
    } else {
        settle(*view);
    }
    const engine::Vec2 start = view->getInnerContainerPosition();
    std::set<std::string> kinds;
    std::shared_ptr<engine::Widget> tapCell;
    bool reached = false;
    // A drag from each kind of touchable child, the top-most of each first.
    for (int round = 0; round < kMostKinds; ++round) {
        if (!engine::isLive(view)) return reached;
        const engine::Vec2 by = dragWithRoom(*view);
        if (by == engine::Vec2{}) break;
        std::vector<std::shared_ptr<engine::Widget>> cells;
        touchables(*view->getInnerContainer(), *view, cells);
        bool tried = false;
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            const auto& cell = *it;
            if (!engine::isLive(cell) || !engine::isLive(view)) break;
            const std::string kind = kindOf(*cell);
            if (kinds.count(kind) != 0) continue;
            const engine::Vec2 from = centreOf(*cell);
            touches.touchBegan(kFinger, from);
            // Something over the view (another window) took it: not this view's finger.
            if (!engine::isLive(view) || !anyHighlighted(*view->getInnerContainer())) {
                touches.touchCancelled(kFinger, from);
                continue;
            }
            kinds.insert(kind);
            tried = true;
            if (!reached) ++result.viewsDragged;
            reached = true;
            const engine::Vec2 before = view->getInnerContainerPosition();
            for (int i = 1; i <= kDragSteps; ++i) {
                if (!quiet) director.step(kFrame);
                touches.touchMoved(kFinger, from + by * (static_cast<double>(i) / kDragSteps));
            }
            const bool moved = engine::isLive(view) && view->getInnerContainerPosition() != before;
            if (quiet) {
                touches.touchCancelled(kFinger, from + by);
            } else {
                touches.touchEnded(kFinger, from + by);
            }
            if (!moved) {
                result.failures.push_back(nodePath(*view) + ": a drag from " + nodePath(*cell) +
                                          " did not move it");
                if (quiet && engine::isLive(view)) view->setInnerContainerPosition(start);
                return reached;
            }
            if (!engine::isLive(view)) return reached;
            if (quiet) {
                view->stopAutoScroll();
                view->setInnerContainerPosition(start);
            } else {
                settle(*view);
            }
            if (!tapCell) tapCell = cell;
            break;
        }
        if (!tried) break;
    }
    // A tap on a child dragged from, where it now stands, still does what it did: its
    // callback hears it, or its list selects it.
    if (!tapCell || !engine::isLive(view) || !engine::isLive(tapCell) ||
        !tapCell->isVisibleInTree()) {
        return reached;
    }
    const engine::Vec2 at = centreOf(*tapCell);
    if (!tapCell->hitTest(at) || !view->hitTest(at)) return reached;  // scrolled out of view
    const unsigned tapsBefore = tapCell->getTapsReported();
    const auto items = listItemsOf(*tapCell);
    touches.touchBegan(kFinger, at);
    const bool pressed = engine::isLive(view) && anyHighlighted(*view->getInnerContainer());
    bool answered = true;
    if (touches.isTouchInProgress(kFinger)) {
        if (quiet) {
            touches.touchCancelled(kFinger, at);
        } else {
            touches.touchEnded(kFinger, at);
            // Counted before the callback runs, so a tap that closed its window still counts.
            const bool heard = tapCell->getTapsReported() > tapsBefore;
            bool selected = false;
            for (const auto& [list, item] : items) {
                if (!engine::isLive(list)) continue;
                const int index = list->getCurSelectedIndex();
                selected = selected || (index >= 0 && list->getItem(index).get() == item);
                break;  // the innermost list selects it
            }
            answered = heard || selected || (!tapCell->hasTouchCallback() && items.empty());
        }
    }
    if (!pressed) {
        result.failures.push_back(nodePath(*view) + ": a tap on " + nodePath(*tapCell) +
                                  " no longer reaches it");
    } else if (!answered) {
        result.failures.push_back(nodePath(*view) + ": a tap on " + nodePath(*tapCell) +
                                  " pressed it, but neither its callback nor its list heard it");
    }
    return reached;
}

bool canTakeAFinger(const engine::ScrollView& view) {
    return view.isVisibleInTree() && view.isTouchEnabled() && view.isEnabled();
}

FingerCheck check(engine::Node& root, bool quiet) {
    FingerCheck result;
    std::vector<std::shared_ptr<engine::ScrollView>> views;
    collect(root, views);
    for (const auto& view : views) {
        if (!engine::isLive(view) || !canTakeAFinger(*view)) continue;
        const size_t failed = result.failures.size();
        if (checkView(view, quiet, result) && !quiet && result.failures.size() == failed &&
            engine::isLive(view) && canTakeAFinger(*view))
            checkLastChild(view, result);
    }
    return result;
}

}  // namespace

FingerCheck checkScrollViewsTakeAFinger(engine::Node& root) {
    return check(root, false);
}

FingerCheck checkClosingWindowTakesAFinger(engine::Node& root) {
    // A framed window hides itself as it starts to close; it is checked as it was shown.
    const bool hidden = !root.isVisible();
    if (hidden) root.setVisible(true);
    FingerCheck result = check(root, true);
    if (hidden) root.setVisible(false);
    return result;
}

FingerCheck checkLeavingViewTakesAFinger(engine::ScrollView& view) {
    FingerCheck result;
    if (!engine::isLive(&view) || !canTakeAFinger(view)) return result;
    const auto keep = std::static_pointer_cast<engine::ScrollView>(view.shared_from_this());
    checkView(keep, true, result);
    return result;
}

}  // namespace testing_support
