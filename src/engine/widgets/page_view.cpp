/*
 * Lays widgets side by side in slots one view wide and brings one of them to rest in view at a
 * time. The list of pages and the current index are the shared state: inserting or removing a page
 * adjusts the index first, then pagesChanged lays out and moves the content to match. A finished
 * drag picks a neighbour or the same page and goes through scrollToPage. Pages detached by other
 * means are pruned before the list is read or changed.
 */
#include "engine/widgets/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

std::shared_ptr<PageView> PageView::create() {
    auto view = make<PageView>();
    view->initScrollView();
    return view;
}

PageView::PageView() {
    ScrollView::setDirection(Direction::HORIZONTAL);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);
}

PageView::~PageView() = default;

std::string PageView::describe() const {
    return ScrollView::describe() + formatText(" page=%d/%zu", current_, getPages().size());
}

void PageView::setContentSize(const Size& size, SourceLocation where) {
    // Compared before the base call overwrites the old size. Page offsets are multiples of the
    // width: page 2 rests at -600 in a view 300 wide and must move to -800 when it becomes 400.
    const bool changed = size != getContentSize();
    ScrollView::setContentSize(size, where);
    if (changed) pagesChanged();
}

void PageView::setDirection(Direction direction) {
    if (direction != Direction::HORIZONTAL) {
        logError("PageView: pages run left to right; direction ignored");
        return;
    }
    ScrollView::setDirection(direction);
}

void PageView::setLayoutType(Type type) {
    if (type != Type::ABSOLUTE) {
        logError("PageView: pages are placed by the page view; layout type ignored");
    }
}

// ---------------------------------------------------------------- pages

void PageView::addPage(const WidgetPtr& page) {
    insertPage(page, static_cast<int>(getPages().size()));
}

void PageView::insertPage(const WidgetPtr& page, int index) {
    prunePages();
    size_t at = pages_.size();
    // An index equal to the count is valid and appends without a log.
    if (index < 0 || static_cast<size_t>(index) > pages_.size()) {
        logError("PageView: insert at %d among %zu pages; appended", index, pages_.size());
    } else {
        at = static_cast<size_t>(index);
    }
    if (!page) {
        logError("PageView: no page given");
        return;
    }
    insertPageAt(page, at, page->getLocalZOrder());
}

// The index must lie in 0..count of the pruned list; both callers prune before they work it out.
void PageView::insertPageAt(const WidgetPtr& page, size_t index, int localZOrder) {
    if (std::find(pages_.begin(), pages_.end(), page) != pages_.end()) {
        logError("PageView: the widget is already a page of this view");
        return;
    }
    // Joins the content before the list, so a refused widget leaves pages and current index
    // untouched. The base version is named because this class's addChild would lead back here.
    ScrollView::addChild(page, localZOrder);
    if (page->getParent() != innerContainer()) return;  // refused, and logged, by the node
    page->setPropagateTouchEvents(true);
    // Keeps the same widget current: with page 1 shown, an insert at 0 or 1 makes it page 2. The
    // first page of an empty view stays at index 0.
    const bool beforeShown = !pages_.empty() && index <= static_cast<size_t>(current_);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), page);
    if (beforeShown) {
        ++current_;
        // pagesChanged leaves the content alone during a scroll, and the running one aims at an
        // offset that is now one page off.
        stopAutoScroll();
    }
    pagesChanged();
}

void PageView::removePage(const Widget* page) {
    removeChild(page);
}

void PageView::removePageAtIndex(int index) {
    const WidgetPtr page = getItem(index);
    if (!page) {
        logError("PageView: no page %d to remove (%zu pages)", index, pages_.size());
        return;
    }
    removeChild(page.get());
}

void PageView::removeAllPages() {
    prunePages();
    // Empties the member before any child is removed, so code reached from the removal never sees
    // a half-cleared list, while the local copy keeps the pages alive. Nodes that are not pages
    // stay in the content.
    const std::vector<WidgetPtr> pages = std::move(pages_);
    pages_.clear();
    for (const auto& page : pages) {
        ScrollView::removeChild(page.get());
    }
    current_ = 0;
    stopAutoScroll();
    pagesChanged();
}

// Returns the live list, not a copy: adding or removing pages while iterating over it invalidates
// the iteration.
const std::vector<WidgetPtr>& PageView::getPages() const {
    prunePages();
    return pages_;
}

WidgetPtr PageView::getItem(int index) const {
    const auto& pages = getPages();
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) return nullptr;
    return pages[static_cast<size_t>(index)];
}

// Leaves current_ as it is, so the index may point past the end until doLayout clamps it.
void PageView::prunePages() const {
    const Layout* inner = innerContainer();
    std::erase_if(pages_, [inner](const WidgetPtr& page) {
        return !isLive(page) || page->getParent() != inner;
    });
}

void PageView::pagesChanged() {
    // Layout goes first because it clamps current_ and sizes the container, and the offset below
    // depends on both.
    forceDoLayout();
    // Unless a finger or a scroll moves it, the content shows the current page.
    if (!isDragging() && !isAutoScrolling()) placeContainer(pageOffset(current_));
}

Vec2 PageView::pageOffset(int index) const {
    return {-getContentSize().width * index, 0};
}

void PageView::doLayout() {
    ScrollView::doLayout();
    prunePages();
    const int count = static_cast<int>(pages_.size());
    // The inner max keeps the upper bound at 0 for an empty view, since clamp needs its bounds in
    // order.
    current_ = std::clamp(current_, 0, std::max(0, count - 1));
    const Size view = getContentSize();
    // At least one view wide, even without pages.
    setInnerContainerSize({view.width * std::max(1, count), view.height});
    for (int i = 0; i < count; ++i) {
        Widget& page = *pages_[static_cast<size_t>(i)];
        const Size s{page.getContentSize().width * page.getScaleX(),
                     page.getContentSize().height * page.getScaleY()};
        const Vec2 a = page.isIgnoreAnchorPointForPosition() ? Vec2{} : page.getAnchorPoint();
        // Puts the left bottom corner of the page's scaled box at its slot's corner, whatever the
        // anchor; the page is not resized. In a view 300 wide, page 1 with width 200 and anchor
        // 0.5 gets x = 300 + 100 = 400.
        page.setPosition(view.width * i + a.x * s.width, a.y * s.height);
    }
}

// ---------------------------------------------------------------- turning

void PageView::setCurrentPageIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= getPages().size()) {
        logError("PageView: no page %d to show (%zu pages)", index, pages_.size());
        return;
    }
    current_ = index;
    jumpToOffset(pageOffset(index));
}

void PageView::scrollToPage(int index, double time) {
    if (index < 0 || static_cast<size_t>(index) >= getPages().size()) {
        logError("PageView: no page %d to scroll to (%zu pages)", index, pages_.size());
        return;
    }
    // Runs pending layout first, so the container already spans all pages when the scroll starts.
    flushLayout();
    // Changes when the scroll starts, not when it arrives, so a drag that interrupts it is judged
    // from the target page.
    current_ = index;
    startAutoScroll(pageOffset(index), time, true, [this] { fireTurning(); });
}

void PageView::setCustomScrollThreshold(double threshold) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(threshold > 0) || !std::isfinite(threshold)) {
        logError("PageView: turning threshold %g must be a length above 0", threshold);
        return;
    }
    threshold_ = threshold;
    customThreshold_ = true;
}

void PageView::onDragReleased(const Vec2& velocity) {
    const auto& pages = getPages();
    const Vec2 home = pageOffset(current_);
    // With no pages, or with the content untouched and at rest on its page, there is nothing to
    // turn or snap back. A touch that merely stopped a scroll between pages goes on below and
    // finishes the way to current_.
    if (pages.empty() || (!dragMovedContent() && getInnerContainerPosition() == home)) {
        ScrollView::onDragReleased(velocity);
        return;
    }
    // The swipe is what this drag did: a finger that stops a scroll and lets go turns nothing.
    const double moved = getInnerContainerPosition().x - dragStartOffset().x;
    // By default half the view: at width 300, a drag of -160 turns to the next page and one of
    // -140 returns to the same page. One drag turns one page at most, however far or fast it went.
    const double threshold = customThreshold_ ? threshold_ : getContentSize().width / 2;
    int target = current_;
    if (moved <= -threshold && static_cast<size_t>(current_) + 1 < pages.size()) {
        ++target;
    } else if (moved >= threshold && current_ > 0) {
        --target;
    }
    scrollToPage(target, kPageTurnTime);
}

void PageView::fireTurning() {
    if (!pageCallback_) return;
    PageViewCallback cb = pageCallback_;  // the listener may replace itself
    cb(this, EventType::TURNING);
}

// ---------------------------------------------------------------- children

void PageView::addChild(const NodePtr& child, int localZOrder) {
    // Widgets become pages at the end; other nodes join the content without taking a slot.
    if (auto page = std::dynamic_pointer_cast<Widget>(child)) {
        prunePages();
        insertPageAt(page, pages_.size(), localZOrder);
    } else {
        ScrollView::addChild(child, localZOrder);
    }
}

void PageView::removeChild(const Node* child, bool cleanup) {
    if (child == nullptr) return;
    prunePages();
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [child](const WidgetPtr& page) { return page.get() == child; });
    if (it == pages_.end()) {
        ScrollView::removeChild(child, cleanup);
        return;
    }
    // Holds the page until the end of the call, as erasing it from the list could otherwise drop
    // the last reference while child is still used.
    const WidgetPtr keep = *it;
    const int index = static_cast<int>(it - pages_.begin());
    pages_.erase(it);
    ScrollView::removeChild(child, cleanup);
    // With page 2 current, removing page 1 makes the index 1 and the same widget stays shown.
    // Removing page 2 itself keeps the index, so the following page moves in, or layout clamps to
    // the new last one. Removing a later page does not disturb a running scroll.
    if (index <= current_) {
        if (index < current_) --current_;
        stopAutoScroll();
    }
    pagesChanged();
}

void PageView::removeAllChildren(bool cleanup) {
    // Unlike removeAllPages, this takes the plain nodes out of the content as well.
    pages_.clear();
    ScrollView::removeAllChildren(cleanup);
    current_ = 0;
    stopAutoScroll();
    pagesChanged();
}

}  // namespace engine
