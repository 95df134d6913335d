/*
 * Works on scene nodes that may already be gone: operations check isLive first and do nothing, or
 * return an empty result, when the node is not live. The part with state ties the life of an owner
 * object to a root node through an OwnerKeeper child. A root that has no parent yet is retained in
 * a list that a scheduled check empties, once the root is added or its owner is held by nothing
 * else. Moving, detaching or clearing such a root has to go through moveToParent, takeFromParent
 * and removeChildrenButOwner, which keep the keeper and that list in step. Callbacks from touches
 * and life events run through callAtBoundary with the registering caller's frame.
 */
#include "common/node_utils.h"

#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/error_handling.h"
#include "common/global_constants.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/draw_node.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/widget.h"

namespace common {
namespace {

using engine::isLive;

void filterSubtree(bool flag, const engine::NodePtr& node, engine::ColorFilter kind) {
    if (!isLive(node)) return;
    engine::setAllChildFilter(*node, flag, engine::NodeFilter(kind));
}

// The largest value whose product with `scale` does not pass `target` once rounded up for
// display: a label scaled by its size reports ceil(engine size x scale).
double engineSide(double target, double scale) {
    // Both arguments must be positive. Rounding in the division can leave side * scale a hair
    // above the target, and the rounded-up size would then be one unit too large, so the loop
    // steps down one representable double at a time. For 300 at scale 1.5 the side is exactly 200
    // and the loop does not run.
    double side = target / scale;
    while (side * scale > target)
        side = std::nextafter(side, 0.0);
    return side;
}

// Shared by the touch listener and the queued repeat steps. The widget is held weakly because the
// listener given to that widget holds this state; a strong pointer would let the two keep each
// other alive.
struct PressState {
    std::weak_ptr<engine::Widget> widget;
    std::function<void()> callback;
    std::string where;
    bool pressing = false;
};

// Runs the callback once, then queues itself as an action on the widget. The next step is queued
// only after the callback returns, so calls never overlap and the interval counts from the end of
// the previous call.
void pressStep(const std::shared_ptr<PressState>& state) {
    if (!state->pressing) return;
    const auto widget = state->widget.lock();
    if (!isLive(widget)) return;
    if (state->callback) {
        // A failed callback ends the repeat, as an error would end the step that raised it.
        if (!callAtBoundary(state->callback, state->where)) return;
        // The callback may itself have ended the press or removed the widget, so both are checked
        // again before anything is queued.
        if (!state->pressing || !isLive(widget)) return;
    }
    // Running the delay on the widget lets stopAllActions in the touch listener cancel a repeat
    // that is still waiting.
    widget->runAction(
        engine::Sequence::create({engine::DelayTime::create(kPressRepeatInterval),
                                  engine::CallFunc::create([state] { pressStep(state); })}));
}

// The child node through which a root holds its owner; released with the root, it lets the
// owner go.
class OwnerKeeper final : public engine::Node {
  public:
    // A shared_ptr<void> can hold an owner of any type and still destroys it with the deleter it
    // was created with.
    std::shared_ptr<void> owner;

  protected:
    // Drops the owner at release rather than at destruction, since code that still has the pointer
    // from keepAliveWith would otherwise prolong the owner's life.
    void onRelease() override { owner.reset(); }
};

std::shared_ptr<OwnerKeeper> keeperOf(const engine::Node& root) {
    // By exact kind (nothing derives from the keeper), newest first: the keeper is most often
    // the last child a root got, and a cast per child cost more than the rest of the binding.
    // The keeper's kind is known to this file only, so its one type record is compared by
    // address: an equality of kinds compares their names letter by letter.
    const std::type_info* const keeper = &typeid(OwnerKeeper);
    const auto& children = root.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const engine::Node& child = **it;
        // Only direct children are searched. The exact type match is what makes the static cast
        // valid.
        if (&typeid(child) == keeper) return std::static_pointer_cast<OwnerKeeper>(*it);
    }
    return nullptr;
}

// Roots made before their parents, each held (one engine reference) until it has a parent or
// its owner is held by nothing but the root.
struct PendingRoot {
    // The weak handle does not keep the root; the reference does that, taken by retain in
    // holdUntilAdded and given back by release in checkPendingRoots. Each entry stands for exactly
    // one such reference.
    engine::NodeWeak root;
    // Weak so that its use count tells who else holds the owner. The keeper accounts for one: a
    // count of 2 means someone outside still has it and the root waits, while 1 or 0 means the
    // wait is over.
    std::weak_ptr<void> owner;
};

struct PendingRoots {
    std::vector<PendingRoot> roots;
    bool checkScheduled = false;
};

PendingRoots& pendingRoots() {
    static PendingRoots pending;
    // Registers the reset hook once, on first use. The hook clears checkScheduled too, because a
    // flag left set with no check queued would make scheduleRootCheck return early from then on.
    // The hook calls pendingRoots itself, so it must not run while this initialiser is still
    // executing.
    static const bool hooked = [] {
        engine::Director::getInstance().addResetHook("common.pendingRoots", [] {
            pendingRoots().roots.clear();
            pendingRoots().checkScheduled = false;
        });
        return true;
    }();
    (void)hooked;
    return pending;
}

// Only the address matters: it identifies these checks to the scheduler.
const char kPendingTarget = 0;

void scheduleRootCheck();

void checkPendingRoots() {
    PendingRoots& pending = pendingRoots();
    // Cleared first, so that the check can be queued again from here or from code run by the
    // releases below.
    pending.checkScheduled = false;
    std::vector<engine::NodePtr> done;
    std::vector<PendingRoot> waiting;
    for (PendingRoot& p : pending.roots) {
        engine::NodePtr root = p.root.lock();
        if (!isLive(root)) continue;
        // The holder's own reference is the only one left: nobody will ever add this tree.
        const bool orphan = p.owner.use_count() <= 1;
        if (root->getParent() != nullptr || orphan) {
            done.push_back(std::move(root));
        } else {
            waiting.push_back(std::move(p));
        }
    }
    // The list is replaced before any root is released. A release can destroy an owner, whose
    // destructor may call keepAliveWith and append to this same list; doing that inside the loop
    // above would invalidate its iteration.
    pending.roots = std::move(waiting);
    for (const engine::NodePtr& root : done)
        root->release();
    // Roots that still wait are looked at again by a new check, so this repeats until the list is
    // empty.
    if (!pending.roots.empty()) scheduleRootCheck();
}

void scheduleRootCheck() {
    PendingRoots& pending = pendingRoots();
    if (pending.checkScheduled) return;
    pending.checkScheduled = true;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // The callback needs its own id to unschedule itself, but the id is known only after schedule
    // returns; the shared cell is filled in afterwards and read when the callback runs.
    auto id = std::make_shared<engine::ScheduleId>(0);
    *id = scheduler.schedule(
        [id](double) {
            engine::Director::getInstance().getScheduler().unschedule(*id);
            checkPendingRoots();
        },
        &kPendingTarget, 0, 1);
}

// `known`: the root may be waiting already (its holder was there before).
void holdUntilAdded(const engine::NodePtr& root, const std::shared_ptr<void>& owner, bool known) {
    PendingRoots& pending = pendingRoots();
    for (PendingRoot& p : pending.roots) {
        // A root whose keeper was just made cannot be in the list, so the search is skipped for
        // it.
        if (!known) break;
        if (p.root.lock() == root) {
            // An entry already there keeps its single reference and only changes owner; a second
            // retain would have no matching release.
            p.owner = owner;
            return;
        }
    }
    root->retain();
    pending.roots.push_back({root, owner});
    scheduleRootCheck();
}

void cascadeOpacity(engine::Node& node, bool flag) {
    // Only widgets get the flag, but the walk goes on through other nodes, so widgets nested below
    // them are reached.
    if (dynamic_cast<engine::Widget*>(&node) != nullptr) node.setCascadeOpacityEnabled(flag);
    // A copy: nothing here changes the tree, but the walk must not depend on that.
    const std::vector<engine::NodePtr> children = node.getChildren();
    for (const auto& child : children) {
        if (isLive(child)) cascadeOpacity(*child, flag);
    }
}

}  // namespace

// ---- guarded node operations

void doRemoveFromParent(const engine::NodePtr& node) {
    if (isLive(node)) node->removeFromParent();
}

void doSetVisible(const engine::NodePtr& node, bool visible) {
    if (isLive(node)) node->setVisible(visible);
}

void doScrollToPage(const std::shared_ptr<engine::PageView>& pageView, int index) {
    if (isLive(pageView)) pageView->scrollToPage(index);
}

void doRelease(const engine::NodePtr& node) {
    // Gives up a reference only while another remains: a count of 2 goes to 1, and at 1 nothing
    // happens, so this call never drops the last one.
    if (isLive(node) && node->getReferenceCount() > 1) node->release();
}

void showLayoutRect(const std::shared_ptr<engine::Layout>& layout, uint8_t opacity) {
    if (!isLive(layout)) return;
    layout->setBackGroundColorType(engine::Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor(engine::Color3B{0, 0, 0});
    layout->setBackGroundColorOpacity(opacity);
}

// ---- placing labels and nodes

void appendToTarget(const engine::NodePtr& a, const engine::NodePtr& b, double dx, double dy) {
    if (!isLive(a) || !isLive(b)) return;
    const engine::Vec2 at = a->getPosition();
    // Takes a's position as its left edge, which holds for an anchor x of 0. With a at x 100,
    // shown 40 wide, and dx 5, b lands at x 145. Both nodes need the same coordinate space for the
    // result to line up.
    b->setPosition(at.x + base::displayedContentSize(*a).width + dx, at.y + dy);
}

void setTextMultiLine(const std::shared_ptr<engine::Label>& label, const std::string& text,
                      std::optional<double> maxWidth) {
    if (!isLive(label)) return;
    label->setString(text);
    if (!maxWidth || *maxWidth <= 0) return;
    // Measured after the text is set, since the line count comes from the new text's width. For a
    // limit of 200 and a shown size of 450 x 30, ceil(2.25) gives 3 lines and a box of 200 x 90.
    const engine::Size shown = base::displayedContentSize(*label);
    if (shown.width <= *maxWidth) return;
    const double lines = std::ceil(shown.width / *maxWidth);
    const auto* sized = dynamic_cast<const base::SizedLabel*>(label.get());
    // A sized label is drawn scaled, so its box has to be given in unscaled units: at scale 0.5
    // the 200 x 90 box becomes 400 x 180. Other labels count as scale 1.
    const double scale = sized != nullptr ? sized->getConstScale() : 1.0;
    if (scale <= 0) return;
    label->setDimensions(engineSide(*maxWidth, scale), engineSide(lines * shown.height, scale));
}

void setLabelColor(const std::shared_ptr<engine::Label>& label, const engine::Color4B& color) {
    if (isLive(label)) label->setTextColor(color);
}

bool isHit(const engine::NodePtr& a, const engine::NodePtr& b) {
    if (!isLive(a) || !isLive(b)) return false;
    // Compares the boxes as each node reports them, with no conversion between coordinate spaces.
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

std::string tranformC3bTostr(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

// ---- colour filters

void setChildUnEnabled(bool flag, const engine::NodePtr& node) {
    filterSubtree(flag, node, engine::ColorFilter::Grey);
}

void setChildWhite(bool flag, const engine::NodePtr& node) {
    filterSubtree(flag, node, engine::ColorFilter::White);
}

void setGhost(bool flag, const engine::NodePtr& node) {
    filterSubtree(flag, node, engine::ColorFilter::Ghost);
}

void setChildRes(bool flag, const engine::NodePtr& node) {
    filterSubtree(flag, node, engine::ColorFilter::Red);
}

// ---- touch and life hooks

void handleTouchEnded(const std::shared_ptr<engine::Widget>& widget,
                      std::function<void(engine::Widget*)> callback,
                      const engine::SourceLocation& caller) {
    if (!isLive(widget) || !callback) return;
    // The caller's frame is captured now because the callback later runs from touch dispatch,
    // where the registering code is no longer on the stack.
    widget->addTouchEventListener([callback = std::move(callback), where = traceFrame(caller)](
                                      engine::Widget* sender, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        callAtBoundary([&] { callback(sender); }, where);
    });
}

void onPressListener(const std::shared_ptr<engine::Widget>& widget, std::function<void()> callback,
                     const engine::SourceLocation& caller) {
    if (!isLive(widget)) return;
    auto state = std::make_shared<PressState>();
    state->widget = widget;
    state->callback = std::move(callback);
    state->where = traceFrame(caller);
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [state](engine::Widget* sender, engine::Widget::TouchEventType type) {
            switch (type) {
                case engine::Widget::TouchEventType::BEGAN:
                    // Ends a repeat left from an earlier press, so that two chains never run side
                    // by side. It stops every other action on the widget as well, as does the end
                    // of the press.
                    sender->stopAllActions();
                    state->pressing = true;
                    // The first call comes at once, not after the interval.
                    pressStep(state);
                    break;
                case engine::Widget::TouchEventType::ENDED:
                case engine::Widget::TouchEventType::CANCELED:
                    sender->stopAllActions();
                    // Stopping the actions does not cover a press that ends while the callback is
                    // running; the cleared flag keeps pressStep from queuing another step then.
                    state->pressing = false;
                    break;
                case engine::Widget::TouchEventType::MOVED:
                    break;
            }
        });
}

// Keeps the owner alive for as long as the root is. A root has at most one keeper made here, so a
// second call replaces the owner instead of adding to it. A null result means nothing was tied.
engine::NodePtr keepAliveWith(const engine::NodePtr& root, std::shared_ptr<void> owner) {
    if (!isLive(root) || !owner) {
        engine::logError("keepAliveWith: %s", owner ? "the root is gone" : "no owner given");
        return nullptr;
    }
    std::shared_ptr<OwnerKeeper> keeper = keeperOf(*root);
    const bool known = keeper != nullptr;
    if (!keeper) {
        keeper = engine::Node::make<OwnerKeeper>();
        root->addChild(keeper);
    }
    keeper->owner = owner;
    // A root with a parent is kept by that parent; only one without needs the waiting list.
    if (root->getParent() == nullptr) holdUntilAdded(root, owner, known);
    return keeper;
}

void moveToParent(const engine::NodePtr& node, const engine::NodePtr& parent) {
    if (!isLive(node) || !isLive(parent)) return;
    // A node already under this parent is left alone, so its place among the children does not
    // change.
    if (node->getParent() == parent.get()) return;
    if (node == parent || node->isAncestorOf(parent.get())) {
        engine::logError("moveToParent: a node cannot become its own descendant");
        return;
    }
    // Removal gives up the old parent's reference, which may be the last; this one bridges the gap
    // until the new parent has taken its own.
    node->retain();
    node->removeFromParent(false);
    parent->addChild(node);
    node->release();
}

void moveToParent(const engine::NodePtr& node, const engine::NodePtr& parent, int z) {
    if (!isLive(node) || !isLive(parent)) return;
    // Set before the move, so it also takes effect when the node already has this parent and the
    // call below returns early.
    node->setLocalZOrder(z);
    moveToParent(node, parent);
}

void takeFromParent(const engine::NodePtr& root) {
    if (!isLive(root) || root->getParent() == nullptr) return;
    const std::shared_ptr<OwnerKeeper> keeper = keeperOf(*root);
    // Has to span the removal and the hand-over to the waiting list; otherwise the root could be
    // released in between, and its keeper would let the owner go.
    root->retain();
    root->removeFromParent(false);
    // Passed as known because the root may still be listed from before it was added, if no check
    // has run since.
    if (keeper && keeper->owner) holdUntilAdded(root, keeper->owner, true);
    root->release();
}

void removeChildrenButOwner(const engine::NodePtr& root) {
    if (!isLive(root)) return;
    const std::shared_ptr<OwnerKeeper> keeper = keeperOf(*root);
    // A copy: removals change the list.
    const std::vector<engine::NodePtr> children = root->getChildren();
    for (const engine::NodePtr& child : children) {
        // Removing the keeper would release the owner, possibly the very object that is refreshing
        // its tree. Without a keeper the pointer is null and every child goes.
        if (child != keeper) root->removeChild(child.get());
    }
}

void registerRemmovePointer(const engine::NodePtr& node, std::function<void()> onEnter,
                            std::function<void()> onExit, const engine::SourceLocation& caller) {
    if (!isLive(node)) return;
    node->setLifeHook([onEnter = std::move(onEnter), onExit = std::move(onExit),
                       where = traceFrame(caller)](engine::Node&, engine::NodeEvent event) {
        if (event == engine::NodeEvent::Enter && onEnter) {
            callAtBoundary(onEnter, where);
        } else if (event == engine::NodeEvent::Exit && onExit) {
            callAtBoundary(onExit, where);
        }
    });
}

void setOpacityEnabled(const engine::NodePtr& node, bool flag) {
    if (isLive(node)) cascadeOpacity(*node, flag);
}

// ---- drawing aids

std::shared_ptr<engine::DrawNode> drawDot(const engine::NodePtr& parent,
                                          const engine::Vec2& position, double radius,
                                          engine::Color4F color) {
    auto node = engine::DrawNode::create();
    node->drawDot(position, radius, color);
    if (isLive(parent)) parent->addChild(node);
    return node;
}

std::shared_ptr<engine::DrawNode> drawRect(const engine::NodePtr& parent, const engine::Rect& rect,
                                           double borderWidth, engine::Color4F color, bool filled) {
    auto node = engine::DrawNode::create();
    // The corners run round the edge in order; any other order would make the sides cross.
    const std::vector<engine::Vec2> corners{
        {rect.getMinX(), rect.getMinY()},
        {rect.getMinX(), rect.getMaxY()},
        {rect.getMaxX(), rect.getMaxY()},
        {rect.getMaxX(), rect.getMinY()},
    };
    // An unfilled rectangle gets a fully transparent fill, which leaves just the border.
    const engine::Color4F fill = filled ? color : engine::Color4F{0, 0, 0, 0};
    node->drawPolygon(corners, fill, borderWidth, color);
    if (isLive(parent)) parent->addChild(node);
    return node;
}

std::vector<std::shared_ptr<engine::DrawNode>> drawGrid(const engine::NodePtr& parent,
                                                        double cellSize) {
    std::vector<std::shared_ptr<engine::DrawNode>> squares;
    if (cellSize <= 0) return squares;
    const GlobalConstants& k = GlobalConstants::getInstance();
    // The grid spans three screen widths but one screen height. The loops include the upper bound,
    // so a partial cell at the edge is covered: 3000 / 50 gives 60, hence 61 columns.
    const auto columns = static_cast<int64_t>(std::floor(k.SCREEN_WIDTH * 3 / cellSize));
    const auto rows = static_cast<int64_t>(std::floor(k.SCREEN_HEIGHT / cellSize));
    const engine::Color4F translucent{0.9803921568627451, 0.4666666666666667, 0.4666666666666667,
                                      0.5};
    const engine::Color4F plain{0.44313725490196076, 0.8588235294117647, 0.4666666666666667, 0.5};
    for (int64_t c = 0; c <= columns; ++c) {
        for (int64_t r = 0; r <= rows; ++r) {
            const std::vector<engine::Value> cell{engine::Value(c), engine::Value(r)};
            const bool blocked = base::FeatureLinks::call("Astar.isBlock", cell).toBool(false);
            const bool alpha = base::FeatureLinks::call("Astar.isAlpha", cell).toBool(false);
            const engine::Rect square(static_cast<double>(c) * cellSize,
                                      static_cast<double>(r) * cellSize, cellSize, cellSize);
            // Alpha decides the colour even for a blocked cell; a cell that is neither gets only
            // an outline. Each cell is its own node, so halving the cell size makes about four
            // times as many.
            squares.push_back(
                drawRect(parent, square, 1, alpha ? translucent : plain, blocked || alpha));
        }
    }
    return squares;
}

}  // namespace common
