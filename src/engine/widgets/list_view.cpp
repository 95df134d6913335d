/*
 * Lays widgets out in a row or column inside a scroll view's inner container and tracks which one
 * a touch selects. The order of the items lives in items_, beside the container's own child list;
 * insertions of widgets end in insertItem(), which adds the child, records it and lays out at
 * once. Widgets can also leave without the list being told, so pruneItems() drops stale entries
 * before the items are used. doLayout() adds up the item lengths, sizes the inner container and
 * then places the items, and the jump methods read those positions back to find a scroll offset.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {

// A child's box as the list places it: content size times scale, mirrored items included.
struct ItemBox {
    double width, height;
};

// The absolute value keeps a mirrored item's room positive: width 80 at scale -1 still takes 80.
ItemBox itemBoxOf(const Node& item) {
    return {std::abs(item.getContentSize().width * item.getScaleX()),
            std::abs(item.getContentSize().height * item.getScaleY())};
}

// The position that puts the item's box with its lower-left corner at (left, bottom).
Vec2 positionFor(const Node& item, double left, double bottom) {
    const ItemBox box = itemBoxOf(item);
    const Vec2 a = item.isIgnoreAnchorPointForPosition() ? Vec2{} : item.getAnchorPoint();
    // Mirroring swaps the sides of the anchor within the box. With anchor x 0.25, scale -1 and
    // width 80, 60 of the box lies to the left of the anchor, so the position is left + 60.
    const double ax = item.getScaleX() >= 0 ? a.x : 1 - a.x;
    const double ay = item.getScaleY() >= 0 ? a.y : 1 - a.y;
    return {left + ax * box.width, bottom + ay * box.height};
}

// The inverse: the lower-left corner of the item's box where it stands.
Vec2 cornerOf(const Node& item) {
    // The position for a corner at the origin is the offset from corner to position. If that is
    // (60, 10), an item at (160, 110) has its corner at (100, 100).
    const Vec2 zero = positionFor(item, 0, 0);
    return item.getPosition() - zero;
}

}  // namespace

std::shared_ptr<ListView> ListView::create() {
    auto view = make<ListView>();
    view->initScrollView();
    return view;
}

ListView::ListView() = default;

ListView::~ListView() = default;

std::string ListView::describe() const {
    return ScrollView::describe() + formatText(" items=%zu", getItems().size());
}

// Directions other than HORIZONTAL are laid out as a column.
bool ListView::isVertical() const {
    return getDirection() != Direction::HORIZONTAL;
}

void ListView::setContentSize(const Size& size, SourceLocation where) {
    // Taken before the base call changes the size. The layout is then run at once, not at the next
    // frame.
    const bool changed = size != getContentSize();
    ScrollView::setContentSize(size, where);
    if (changed) forceDoLayout();
}

void ListView::setDirection(Direction direction) {
    if (direction == getDirection()) return;
    ScrollView::setDirection(direction);
    // Runs after the base has the new direction, because doLayout() reads it through isVertical().
    forceDoLayout();
}

// Does not hand the type to the base, so the layout type stays as it is. ABSOLUTE is accepted
// without a message.
void ListView::setLayoutType(Type type) {
    if (type != Type::ABSOLUTE) {
        logError("ListView: items are placed by the list; layout type ignored");
    }
}

// ---------------------------------------------------------------- items

void ListView::pushBackDefaultItem() {
    insertDefaultItem(static_cast<int>(getItems().size()));
}

void ListView::insertDefaultItem(int index) {
    if (!model_) {
        logError("ListView: no item model to make a default item from");
        return;
    }
    // A model that returns null is caught and logged by insertCustomItem().
    insertCustomItem(model_(), index);
}

void ListView::pushBackCustomItem(const WidgetPtr& item) {
    insertCustomItem(item, static_cast<int>(getItems().size()));
}

void ListView::insertCustomItem(const WidgetPtr& item, int index) {
    // Stale entries have to go first, or they would count in the range check. With three items,
    // index 3 is a plain append, while 4 or -1 also appends but is logged.
    pruneItems();
    size_t at = items_.size();
    if (index < 0 || static_cast<size_t>(index) > items_.size()) {
        logError("ListView: insert at %d in a list of %zu items; appended", index, items_.size());
    } else {
        at = static_cast<size_t>(index);
    }
    if (item) {
        // Passes the item's own z-order on, so inserting does not reset it. The place in the list
        // comes from the index, not from the z-order.
        insertItem(item, at, item->getLocalZOrder());
    } else {
        logError("ListView: no item given");
    }
}

void ListView::insertItem(const WidgetPtr& item, size_t index, int localZOrder) {
    // getIndex() prunes first, so a widget that has left the list can be inserted again.
    if (getIndex(item.get()) >= 0) {
        logError("ListView: the widget is already an item of this list");
        return;
    }
    // Calls the base by name: the list's own addChild() leads back to this method and would
    // recurse.
    ScrollView::addChild(item, localZOrder);
    if (item->getParent() != innerContainer()) return;  // refused, and logged, by the node
    item->setPropagateTouchEvents(true);
    // The index is clamped because items_ may have shrunk since the caller chose it, as getIndex()
    // prunes the list.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                  item);
    forceDoLayout();
}

void ListView::removeItem(int index) {
    const WidgetPtr item = getItem(index);
    if (!item) {
        logError("ListView: no item %d to remove (%zu items)", index, items_.size());
        return;
    }
    // removeChild() takes the widget out of both items_ and the container, then closes the gap.
    removeChild(item.get());
}

// An empty list is left alone without a message, unlike a bad index in removeItem().
void ListView::removeLastItem() {
    const auto& items = getItems();
    if (!items.empty()) removeChild(items.back().get());
}

void ListView::removeAllItems() {
    pruneItems();
    // The items are moved out first, so code that runs while they are being removed sees an empty
    // list. Calling the base for each one also means a single layout at the end, not one per item.
    const std::vector<WidgetPtr> items = std::move(items_);
    items_.clear();
    for (const auto& item : items) {
        ScrollView::removeChild(item.get());
    }
    forceDoLayout();
}

WidgetPtr ListView::getItem(int index) const {
    const auto& items = getItems();
    // The negative test comes first because -1 cast to size_t would become a huge number.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<size_t>(index)];
}

// Gives a reference to the list's own vector. Inserting, removing or pruning changes it, so copy
// it before a loop that alters the list.
const std::vector<WidgetPtr>& ListView::getItems() const {
    pruneItems();
    return items_;
}

int ListView::getIndex(const Widget* item) const {
    if (item == nullptr) return -1;
    const auto& items = getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

// An item removed directly from the inner container bypasses removeChild() and would stay in
// items_. This drops such entries, and those no longer live, without a new layout.
void ListView::pruneItems() const {
    const Layout* inner = innerContainer();
    std::erase_if(items_, [inner](const WidgetPtr& item) {
        return !isLive(item) || item->getParent() != inner;
    });
}

void ListView::setItemsMargin(double margin) {
    // Checked before the comparison below: NaN differs from everything, itself included, and would
    // spoil the positions. Negative margins are accepted and make items overlap.
    if (!std::isfinite(margin)) {
        logError("ListView: items margin %g is not a length", margin);
        return;
    }
    if (margin == margin_) return;
    margin_ = margin;
    forceDoLayout();
}

void ListView::setGravity(Gravity gravity) {
    if (gravity == gravity_) return;
    gravity_ = gravity;
    forceDoLayout();
}

// The selection is a weak reference, so it does not keep an item alive. An item that is gone, or
// alive but no longer in the list, gives -1.
int ListView::getCurSelectedIndex() const {
    const auto item = selected_.lock();
    return item ? getIndex(item.get()) : -1;
}

// ---------------------------------------------------------------- layout

void ListView::doLayout() {
    ScrollView::doLayout();
    pruneItems();
    const bool vertical = isVertical();
    const Size view = getContentSize();
    double length = 0;
    for (const auto& item : items_) {
        const ItemBox box = itemBoxOf(*item);
        length += vertical ? box.height : box.width;
    }
    // The margin goes between items only: heights 40, 60 and 50 with margin 10 give 150 + 20 =
    // 170. The guard matters because size() - 1 on an empty list would wrap around.
    if (!items_.empty()) length += margin_ * static_cast<double>(items_.size() - 1);
    setInnerContainerSize(vertical ? Size{view.width, length} : Size{length, view.height});

    // Reads back the size the container really has, which need not equal the one asked for. In a
    // column 200 high, items of 40 and 60 with margin 10 get bottoms of 160 and 90, so they hang
    // from the top and spare room stays below.
    const Size inner = getInnerContainerSize();
    double cursor = vertical ? inner.height : 0;  // the edge the next item starts from
    // A copy: a position hook of an item must not invalidate the walk.
    const std::vector<WidgetPtr> items = items_;
    for (const auto& item : items) {
        const ItemBox box = itemBoxOf(*item);
        double left = 0;
        double bottom = 0;
        if (vertical) {
            bottom = cursor - box.height;
            // Other gravities keep left at 0, which is the left edge.
            if (gravity_ == Gravity::RIGHT) {
                left = inner.width - box.width;
            } else if (gravity_ == Gravity::CENTER_HORIZONTAL) {
                left = (inner.width - box.width) / 2;
            }
            cursor = bottom - margin_;
        } else {
            left = cursor;
            if (gravity_ == Gravity::BOTTOM) {
                bottom = 0;
            } else if (gravity_ == Gravity::CENTER_VERTICAL) {
                bottom = (inner.height - box.height) / 2;
            } else {
                bottom = inner.height - box.height;
            }
            // In a row, widths of 40 and 60 with margin 10 give lefts of 0 and 50.
            cursor = left + box.width + margin_;
        }
        item->setPosition(positionFor(*item, left, bottom));
    }
}

// ---------------------------------------------------------------- jumps to items

bool ListView::itemOffset(int index, const Vec2& positionRatio, const Vec2& itemAnchor,
                          Vec2& offset) {
    // Any pending layout has to run first, or the item's position read below could be out of date.
    flushLayout();
    const WidgetPtr item = getItem(index);
    if (!item) {
        logError("ListView: no item %d to show (%zu items)", index, items_.size());
        return false;
    }
    const ItemBox box = itemBoxOf(*item);
    const Vec2 corner = cornerOf(*item);
    const Vec2 point{corner.x + itemAnchor.x * box.width, corner.y + itemAnchor.y * box.height};
    const Size view = getContentSize();
    // Finds where the inner container must stand so that the chosen point of the item meets the
    // chosen point of the view. In a view 200 high with ratio 0.5, an item with its corner at 400,
    // height 40 and anchor 0.5 has its point at 420, so the container goes to 100 - 420 = -320.
    // The result is not clamped here.
    const Vec2 wanted{view.width * positionRatio.x - point.x,
                      view.height * positionRatio.y - point.y};
    // Starts from the current position so that the axis the list does not run along stays put.
    offset = getInnerContainerPosition();
    if (isVertical()) {
        offset.y = wanted.y;
    } else {
        offset.x = wanted.x;
    }
    return true;
}

void ListView::jumpToItem(int index, const Vec2& positionRatio, const Vec2& itemAnchor) {
    Vec2 offset;
    // With a bad index the view does not move.
    if (itemOffset(index, positionRatio, itemAnchor, offset)) jumpToOffset(offset);
}

void ListView::scrollToItem(int index, const Vec2& positionRatio, const Vec2& itemAnchor,
                            double time, bool attenuated) {
    Vec2 offset;
    if (itemOffset(index, positionRatio, itemAnchor, offset)) {
        startAutoScroll(offset, time, attenuated);
    }
}

// ---------------------------------------------------------------- children

void ListView::addChild(const NodePtr& child, int localZOrder) {
    // Widgets become items at the end of the list. Other nodes go to the scroll view as plain
    // children and take no room among the items.
    if (auto widget = std::dynamic_pointer_cast<Widget>(child)) {
        pruneItems();
        insertItem(widget, items_.size(), localZOrder);
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}

void ListView::removeChild(const Node* child, bool cleanup) {
    if (child == nullptr) return;
    pruneItems();
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [child](const WidgetPtr& item) { return item.get() == child; });
    if (it == items_.end()) {
        ScrollView::removeChild(child, cleanup);
        return;
    }
    // The list may hold the last reference, and the erase below would then destroy the widget
    // while child still points to it.
    const WidgetPtr keep = *it;
    // Erased before the base removes the child, so hooks that run during the removal no longer
    // find it in the list.
    items_.erase(it);
    ScrollView::removeChild(child, cleanup);
    forceDoLayout();
}

void ListView::removeAllChildren(bool cleanup) {
    // Emptied first for the same reason as in removeChild(). Unlike removeAllItems(), this asks
    // the base to remove the children that are not items too.
    items_.clear();
    ScrollView::removeAllChildren(cleanup);
    forceDoLayout();
}

// ---------------------------------------------------------------- selection

Widget* ListView::itemHolding(Widget* widget) const {
    const Layout* inner = innerContainer();
    Node* n = widget;
    while (n != nullptr && n->getParent() != inner) {
        n = n->getParent();
    }
    if (n == nullptr) return nullptr;
    auto* item = dynamic_cast<Widget*>(n);
    return getIndex(item) >= 0 ? item : nullptr;
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) {
    // A listener called by the base may drop the last outside reference to this list; keep holds
    // it until the method returns, and the check after the base call stops work on a list that is
    // no longer live.
    NodePtr keep = shared_from_this();
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (!isLive(keep)) return;
    const auto fire = [this](EventType event) {
        if (!listCallback_) return;
        ListViewCallback cb = listCallback_;  // the listener may replace itself
        cb(this, event);
    };
    if (type == TouchEventType::BEGAN) {
        // A touch on a row of a list inside an item selects that row, not the item as well.
        for (const Node* n = sender; n != nullptr && n != this; n = n->getParent()) {
            if (dynamic_cast<const ListView*>(n) != nullptr) return;
        }
        Widget* item = itemHolding(sender);
        if (item == nullptr) return;
        // Remembered so that a swipe or a lost press can put the earlier selection back.
        selectedBefore_ = selected_;
        selected_ = std::static_pointer_cast<Widget>(item->shared_from_this());
        selecting_ = true;
        selectingTouch_ = touch.id;
        // Sent after the state is set, so a listener that asks for getCurSelectedIndex() gets the
        // new item.
        fire(EventType::ON_SELECTED_ITEM_START);
    } else if (type == TouchEventType::MOVED && selecting_ && touch.id == selectingTouch_ &&
               (tookDragOver(touch.id) || sender->isPressCancelled())) {
        // A swipe, not a choice, whichever view took it: the selection stays what it was.
        selecting_ = false;
        // No end event follows a swipe, because with selecting_ cleared the branch below is
        // skipped when the finger lifts.
        selected_ = selectedBefore_;
    } else if ((type == TouchEventType::ENDED || type == TouchEventType::CANCELED) && selecting_ &&
               touch.id == selectingTouch_) {
        selecting_ = false;
        // A press another view took over, or an item that left the list under the finger,
        // chose nothing.
        const auto item = selected_.lock();
        // A lost press restores the earlier selection, and the start event stays without an end
        // event.
        if (sender->isPressCancelled() || !item || getIndex(item.get()) < 0) {
            selected_ = selectedBefore_;
            return;
        }
        fire(EventType::ON_SELECTED_ITEM_END);
    }
}

}  // namespace engine
