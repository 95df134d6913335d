#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"

namespace engine {

// Pages side by side, one view wide each, that the user turns by dragging sideways.
//
// Page i stands with its box's lower-left corner at (i × view width, 0) in the content; pages
// keep their own size. Pages hand their touches on to the view (their propagation is turned on
// when they join), so a drag on a page's widgets turns pages too.
//
// Turning: on release, a drag that moved the content at least the threshold (the custom one
// when set, else half the view's width) to the left turns to the next page, to the right to the
// previous one, when there is one; otherwise the view goes back to its page. The distance is
// what the drag itself moved, so a finger that stops a page scroll and lets go sends the view
// on to the page that scroll was heading for. Either way it
// scrolls there over kPageTurnTime, eased out; past the first or the last page the content
// follows at half pace while dragged (no BOUNCE events: the scroll back is a page scroll). A
// touch that does not move the content starts nothing.
//
// TURNING fires once for each page scroll that reaches its end, started by a release or by
// scrollToPage: after the scroll's AUTOSCROLL_ENDED and before its SCROLLING_ENDED. A scroll
// interrupted by a touch or a jump fires none; setCurrentPageIndex jumps and fires none.
// getCurrentPageIndex() is the target as soon as a scroll starts.
//
// Pages inserted or removed before the current one keep the shown page in view (its index
// moves); widgets added with addChild become pages at the end.
class PageView : public ScrollView {
  public:
    enum class EventType { TURNING };
    using PageViewCallback = std::function<void(PageView* sender, EventType type)>;

    static constexpr double kPageTurnTime = 0.3;

    // Touch enabled, horizontal, clipping on, bounce on, inertia off.
    static std::shared_ptr<PageView> create();
    PageView();
    ~PageView() override;
    const char* kind() const override { return "PageView"; }
    std::string describe() const override;

    void setContentSize(const Size& size,
                        SourceLocation where = SourceLocation::current()) override;
    using ScrollView::setContentSize;
    // Pages run left to right; another direction is refused.
    void setDirection(Direction direction) override;
    void setLayoutType(Type type) override;

    // ---- pages
    void addPage(const WidgetPtr& page);
    // An index outside 0..count is logged and the page appended.
    void insertPage(const WidgetPtr& page, int index);
    void removePage(const Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<WidgetPtr>& getPages() const;
    const std::vector<WidgetPtr>& getItems() const { return getPages(); }
    // nullptr outside 0..count-1.
    WidgetPtr getItem(int index) const;

    // From 0; 0 when there are no pages.
    int getCurrentPageIndex() const { return current_; }
    int getCurPageIndex() const { return current_; }
    void setCurrentPageIndex(int index);
    void scrollToPage(int index, double time = kPageTurnTime);
    void scrollToItem(int index, double time = kPageTurnTime) { scrollToPage(index, time); }

    // Setting a threshold also turns its use on; it must be above 0.
    void setCustomScrollThreshold(double threshold);
    double getCustomScrollThreshold() const { return threshold_; }
    void setUsingCustomScrollThreshold(bool use) { customThreshold_ = use; }
    bool isUsingCustomScrollThreshold() const { return customThreshold_; }

    using ScrollView::addEventListener;
    void addEventListener(PageViewCallback callback) { pageCallback_ = std::move(callback); }

    // ---- children
    using ScrollView::addChild;
    void addChild(const NodePtr& child, int localZOrder) override;
    void removeChild(const Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

  protected:
    void doLayout() override;
    bool placesChildren() const override { return true; }
    void onDragReleased(const Vec2& velocity) override;

  private:
    void insertPageAt(const WidgetPtr& page, size_t index, int localZOrder);
    void pagesChanged();
    void prunePages() const;
    Vec2 pageOffset(int index) const;
    void fireTurning();

    mutable std::vector<WidgetPtr> pages_;
    int current_ = 0;
    double threshold_ = 0;
    bool customThreshold_ = false;
    PageViewCallback pageCallback_;
};

using PageViewPtr = std::shared_ptr<PageView>;

}  // namespace engine
