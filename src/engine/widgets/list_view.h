#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

// A scroll view whose widgets (items) stand in a row along its direction.
//
// Layout: items in list order, the first at the top (vertical) or the left end (horizontal),
// itemsMargin apart, each item's box (content size times scale) placed so its anchor is
// respected. Across the list the gravity places them: LEFT, RIGHT or CENTER_HORIZONTAL in a
// vertical list, TOP, BOTTOM or CENTER_VERTICAL in a horizontal one; a gravity of the other
// axis counts as LEFT or TOP. The inner container is as long as the items (at least the view)
// and as wide as the view. A vertical list is laid out as such for NONE and BOTH too.
//
// When layout runs: adding, inserting or removing an item, a margin, gravity, direction or
// size change lays out at once. An item resized afterwards needs requestRefreshView() (lays out
// at the next frame, or before the next jump or scroll) or refreshView() / doLayout() (now).
//
// Items hand their touches on to the list (their propagation is turned on when they join), so
// a drag on an item scrolls the list. Selection: a touch that begins on an item (or on a widget
// inside it, but not on a row of another list inside it, which selects that row alone) selects
// it and fires ON_SELECTED_ITEM_START; the end of that touch fires ON_SELECTED_ITEM_END, whether
// the finger lifted on the item or off it. A swipe selects nothing: once the list, or any view
// holding it, takes the drag over (a swipe of either axis, nested or not), the selection goes
// back to what it was and no ON_SELECTED_ITEM_END follows; nor does one when the item left the
// list under the finger.
// Both fire before the item reports the phase to its own listener, and also while the list's
// own dragging is switched off (touch disabled).
//
// Widgets added with addChild become items at the end; other nodes are plain content. An item
// removed from the content by other means drops out of the list at the next query or layout.
class ListView : public ScrollView {
  public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using ListViewCallback = std::function<void(ListView* sender, EventType type)>;
    // The default item: widgets carry no copy of themselves, so the model is a maker.
    using ItemModel = std::function<WidgetPtr()>;

    static constexpr double kDefaultScrollTime = 0.3;

    // Touch enabled, vertical, clipping on, bounce off, inertia on, gravity CENTER_VERTICAL.
    static std::shared_ptr<ListView> create();
    ListView();
    ~ListView() override;
    const char* kind() const override { return "ListView"; }
    std::string describe() const override;

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using ScrollView::setContentSize;
    void setDirection(Direction direction) override;
    // Items are placed by the list; another layout type is refused.
    void setLayoutType(Type type) override;

    // ---- items
    void setItemModel(ItemModel model) { model_ = std::move(model); }
    void pushBackDefaultItem();
    void insertDefaultItem(int index);
    void pushBackCustomItem(const WidgetPtr& item);
    // An index outside 0..count is logged and the item appended.
    void insertCustomItem(const WidgetPtr& item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // nullptr outside 0..count-1.
    WidgetPtr getItem(int index) const;
    const std::vector<WidgetPtr>& getItems() const;
    // -1 when the widget is no item of this list.
    int getIndex(const Widget* item) const;

    void setItemsMargin(double margin);
    double getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }

    void requestRefreshView() { requestDoLayout(); }
    void refreshView() { forceDoLayout(); }
    void doLayout() override;
    bool placesChildren() const override { return true; }

    // The item touched last; -1 before any or when it has left the list.
    int getCurSelectedIndex() const;
    using ScrollView::addEventListener;
    void addEventListener(ListViewCallback callback) { listCallback_ = std::move(callback); }

    // Moves so that the item's point at itemAnchor (0..1 of its box) shows at positionRatio
    // (0..1 of the view), as far as the content reaches; only along the list's direction.
    void jumpToItem(int index, const Vec2& positionRatio, const Vec2& itemAnchor);
    void scrollToItem(int index, const Vec2& positionRatio, const Vec2& itemAnchor,
                      double time = kDefaultScrollTime, bool attenuated = true);

    // ---- children
    using ScrollView::addChild;
    void addChild(const NodePtr& child, int localZOrder) override;
    void removeChild(const Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

  protected:
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch& touch) override;

  private:
    void insertItem(const WidgetPtr& item, size_t index, int localZOrder);
    void pruneItems() const;
    bool isVertical() const;
    bool itemOffset(int index, const Vec2& positionRatio, const Vec2& itemAnchor, Vec2& offset);
    Widget* itemHolding(Widget* widget) const;

    // Kept in list order; an item taken out behind the list's back is dropped lazily.
    mutable std::vector<WidgetPtr> items_;
    ItemModel model_;
    double margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    ListViewCallback listCallback_;
    std::weak_ptr<Widget> selected_;
    std::weak_ptr<Widget> selectedBefore_;  // given back when a swipe takes the touch over
    bool selecting_ = false;
    int selectingTouch_ = 0;
};

using ListViewPtr = std::shared_ptr<ListView>;

}  // namespace engine
