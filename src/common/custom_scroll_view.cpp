/*
 * Scrolls through a long list with a small pool of item nodes that are handed other entries as the
 * content moves. updateScrollData stores the list, works out a place for each entry, fills the
 * pool and draws. Scroll events then lead to flushScrollView, which finds the entries near the
 * view and gives them items. Selection is remembered by entry as well as by node, because a node
 * may show another entry after the next flush. Entries count from 1, dataPosInfo and Array from 0.
 */
#include "common/custom_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/array.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"

namespace common {

namespace {

// Rounds up for counts that are not negative: 7 entries in rows of 3 give 3 rows. A divisor of 0
// or less gives 0.
int64_t ceilDiv(int64_t a, int64_t b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

// Bad parameters still give a view, not null, but with configured_ false, so updateScrollData,
// flushScrollView and scrollToIndex do nothing with it beyond logging.
std::shared_ptr<CustomScrollView> CustomScrollView::create(
    ItemClass refClass, std::optional<CustomScrollParams> params) {
    auto view = make<CustomScrollView>();
    view->initScrollView();
    if (!refClass || !params || params->rows < 1 || params->cols < 1) {
        engine::logError("CustomScrollView 创建失败！");
        return view;
    }
    view->configured_ = true;
    view->refClass = std::move(refClass);
    view->paramTab = std::move(*params);
    const CustomScrollParams& p = view->paramTab;
    const bool vertical = p.ScrollViewDir != Direction::HORIZONTAL;
    view->setBounceEnabled(p.isBounce);
    view->setDirection(vertical ? Direction::VERTICAL : Direction::HORIZONTAL);
    view->setTouchEnabled(true);
    view->setContentSize(p.scrollSize);
    view->setInnerContainerSize(p.scrollSize);
    // Widened before the multiplication, so a large rows times cols does not overflow int.
    view->onePageNum = int64_t{p.rows} * p.cols;
    // Across the scroll direction, an absent gap shares the spare room evenly, both edges
    // included: 3 columns of 200 in a width of 640 give floor(40 / 4) = 10. Along the scroll
    // direction it is 0.
    if (vertical) {
        view->spaceX = p.spaceX.value_or(
            std::floor((p.scrollSize.width - p.cols * p.itemSize.width) / (p.cols + 1.0)));
        view->spaceY = p.spaceY.value_or(0);
    } else {
        view->spaceX = p.spaceX.value_or(0);
        view->spaceY = p.spaceY.value_or(
            std::floor((p.scrollSize.height - p.rows * p.itemSize.height) / (p.rows + 1.0)));
    }
    // A raw pointer, because a shared_ptr held by the view's own listener would keep the view
    // alive for good.
    CustomScrollView* self = view.get();
    view->addEventListener([self](ScrollView*, EventType type) { self->onScrollEvent(type); });
    return view;
}

bool CustomScrollView::vertical() const {
    return paramTab.ScrollViewDir != Direction::HORIZONTAL;
}

// Takes n from 1 in both forms: a table is indexed by n itself, an Array by n - 1. An Array that
// cannot be had gives nil, which the drawing skips.
engine::Value CustomScrollView::entryAt(int64_t n) const {
    if (isArray) {
        const auto array = scrollList.toObject<Array>();
        return array ? array->Get(n - 1) : engine::Value();
    }
    return scrollList[n];
}

// A nil list is ignored without a message, and a wrong kind is logged. These checks come before
// any field changes, so the old list stays on show.
void CustomScrollView::updateScrollData(const engine::Value& list, bool listIsArray,
                                        bool jumpToStart, const engine::Value& itemParam) {
    if (!configured_) {
        engine::logError("CustomScrollView: data for a list that was not created");
        return;
    }
    if (list.isNil()) return;
    std::shared_ptr<Array> array;
    if (listIsArray) {
        array = list.toObject<Array>();
        if (!array) {
            engine::logError("CustomScrollView: the list given as an array is none");
            return;
        }
    } else if (!list.isTable()) {
        engine::logError("CustomScrollView: the entries are not a list");
        return;
    }

    // Set before the jump and the resizing below, so scroll events they raise are ignored by
    // onScrollEvent; the drawing here calls flushScrollView directly. The flag drops after
    // delayTime.
    scrollingCd = true;
    delayRun(shared_from_this(), paramTab.delayTime,
             bindAlive(this, [](CustomScrollView& self) { self.scrollingCd = false; }));

    // Forgetting the last drawn position makes the next flush redraw even if the content has not
    // moved.
    preInnerConPos.reset();
    scrollList = list;
    isArray = listIsArray;
    constItemParam = itemParam;
    if (jumpToStart) {
        if (vertical())
            jumpToTop();
        else
            jumpToLeft();
    }
    maxNum = array ? std::max<int64_t>(0, array->GetSize()) : list.size();

    // The inner container shrinks to the view, so the centre used for the picture or text is the
    // middle of what the player sees. Pool items are hidden but kept for the next list.
    if (maxNum == 0) {
        setInnerContainerSize(paramTab.scrollSize);
        if (!paramTab.nullres.empty())
            showNullImg(true);
        else
            showDataTips(true);
        for (const auto& item : scrollItemList)
            item->setVisible(false);
        return;
    }
    showDataTips(false);
    showNullImg(false);
    calcualteScrollSize();
    createScrollItemUi();
    flushScrollView();
}

// Places are item centres inside the inner container, matching the middle anchor set in
// createScrollItemUi. leadingX replaces the margin before the first column; the gaps between
// columns stay spaceX.
void CustomScrollView::calcualteScrollSize() {
    const engine::Size& view = paramTab.scrollSize;
    const double w = paramTab.itemSize.width;
    const double h = paramTab.itemSize.height;
    const int64_t cols = paramTab.cols;
    const int64_t rows = paramTab.rows;
    const double lead = leadingX.value_or(spaceX);
    // Places of entries beyond a shorter list stay (never drawn); new ones are added.
    if (static_cast<int64_t>(dataPosInfo.size()) < maxNum) dataPosInfo.resize(maxNum);
    if (vertical()) {
        // y grows upwards, so rows are counted down from H. With 2 columns, height 100, spaceY 10
        // and a view 300 high, 5 entries make 3 rows and H = 3 * 110 + 10 = 340; entry 3, in the
        // second row, gets y = 340 - 110 - 10 - 50 = 170. A short list takes the view's height and
        // so sits at the top.
        const double H = std::max(view.height, ceilDiv(maxNum, cols) * (spaceY + h) + spaceY);
        for (int64_t n = 1; n <= maxNum; ++n) {
            const int64_t c = (n - 1) % cols;
            const int64_t r = (n - 1) / cols;
            dataPosInfo[n - 1] = {c * (spaceX + w) + lead + w / 2,
                                  H - r * (spaceY + h) - spaceY - h / 2};
        }
        setInnerContainerSize({view.width, H});
    } else {
        const double W = std::max(view.width, ceilDiv(maxNum, rows) * (spaceX + w) + lead);
        for (int64_t n = 1; n <= maxNum; ++n) {
            // Sideways, entries fill a column downwards before the next begins: with 2 rows, entry
            // 3 starts the second column.
            const int64_t c = (n - 1) / rows;
            const int64_t r = (n - 1) % rows;
            dataPosInfo[n - 1] = {c * (spaceX + w) + lead + w / 2,
                                  view.height - r * (spaceY + h) - spaceY - h / 2};
        }
        setInnerContainerSize({W, view.height});
    }
}

// The pool holds one page and two spare rows (columns), but no more items than entries: 4 rows of
// 3 give 12 + 6 = 18 items for 100 entries, and 5 for 5.
void CustomScrollView::createScrollItemUi() {
    const int64_t spare = vertical() ? 2 * int64_t{paramTab.cols} : 2 * int64_t{paramTab.rows};
    const auto target = static_cast<size_t>(std::min(onePageNum + spare, maxNum));
    while (scrollItemList.size() > target) {
        auto item = scrollItemList.back();
        scrollItemList.pop_back();
        item->removeFromParent();
    }
    while (scrollItemList.size() < target) {
        auto item = refClass(paramTab.newItemParam);
        if (!item) {
            engine::logError("CustomScrollView: the item class made no item");
            // Stopping leaves a shorter pool; going on would repeat without end, as the pool would
            // not grow.
            break;
        }
        item->setAnchorPoint({0.5, 0.5});
        addChild(item);
        scrollItemList.push_back(std::move(item));
    }
    for (const auto& item : scrollItemList)
        giveClickCallBack(item);
}

// Here clickScrollItem just switches taps on: it matters whether it is empty, not what it holds.
void CustomScrollView::giveClickCallBack(const std::shared_ptr<CustomScrollItem>& item) {
    if (paramTab.clickScrollItem.empty()) return;
    item->setClickCallBack(bindAlive(this, &CustomScrollView::onItemClicked));
}

// The previous item is cleared first, so tapping the same item again leaves it selected. The entry
// is kept beside the item, and flushScrollView uses it to find the selection again once items have
// changed entries.
void CustomScrollView::onItemClicked(CustomScrollItem* item, const engine::Value& entry) {
    if (auto previous = preSelectItem.lock()) previous->setSelected(false);
    if (item == nullptr) return;
    item->setSelected(true);
    preSelectItem = std::static_pointer_cast<CustomScrollItem>(item->shared_from_this());
    if (!paramTab.getItemInfo.empty()) preSelectItemInfo = item->getItemInfo();
    // The player's own tap is the later choice: a click the list still owes is dropped, and the
    // scroll to its entry with it, so the entry tapped stays where the player sees it.
    if (!virtualClicking_) {
        if (curIsSelected) stopAutoScroll();
        curIsSelected = false;
        curSelectIndex = 0;
    }
    if (clickCallBack) clickCallBack(item, entry);
}

// Redraws the items around the current position. Moves below a quarter of an item are skipped
// without storing the position, so small moves add up: with items 100 high, drawing waits until
// the content is 25 away from the last drawn place.
void CustomScrollView::flushScrollView() {
    if (!configured_) return;
    const engine::NodePtr keep = shared_from_this();  // a virtual click may close the window
    const engine::Vec2 offset = getInnerContainerPosition();
    const bool isVertical = vertical();
    double moved = 0;
    if (preInnerConPos) {
        moved = isVertical ? preInnerConPos->y - offset.y : preInnerConPos->x - offset.x;
        const double quarter =
            (isVertical ? paramTab.itemSize.height : paramTab.itemSize.width) / 4;
        if (std::abs(moved) < quarter) return;
    }
    preInnerConPos = offset;
    if (dataPosInfo.empty() || maxNum == 0) return;

    // What each item under a finger shows: handed another entry, its press taps nothing.
    std::vector<std::pair<CustomScrollItem*, std::string>> pressed;
    // What a pressed item shows has to be noted here, before the items are hidden and given other
    // entries.
    for (const auto& item : scrollItemList) {
        if (item->isVisible() && engine::pressesUnder(*item))
            pressed.emplace_back(item.get(), item->getItemInfo().debugString());
        item->setVisible(false);
        item->setSelected(false);
    }

    const double w = paramTab.itemSize.width;
    const double h = paramTab.itemSize.height;
    const engine::Size& view = paramTab.scrollSize;
    std::vector<int64_t> window;
    // p is the entry's centre in the view's coordinates. With items 100 high in a view 300 high,
    // centres from -50 to 400 count, so entries just outside are drawn too.
    for (int64_t n = 1; n <= maxNum; ++n) {
        const engine::Vec2 p = dataPosInfo[n - 1] + offset;
        if (p.x >= -w / 2 && p.x <= view.width + w && p.y >= -h / 2 && p.y <= view.height + h)
            window.push_back(n);
    }

    // Which item shows which window entry. Scrolling keeps every entry still in the window on
    // the item that showed it and gives the entries that came in the items whose entries left,
    // so each entry in the window is shown once and no entry twice.
    const size_t k = std::min(window.size(), scrollItemList.size());
    // The shared pointers here keep the items alive through the drawing, even if a click callback
    // replaces the pool.
    std::vector<std::shared_ptr<CustomScrollItem>> order(k);
    // No movement means a first or forced draw, and the pool's own order serves. Without
    // getItemInfo there is no way to tell what an item shows, so order is used there too.
    if (moved == 0 || paramTab.getItemInfo.empty()) {
        for (size_t i = 0; i < k; ++i)
            order[i] = scrollItemList[i];
    } else {
        std::vector<bool> taken(scrollItemList.size(), false);
        std::vector<engine::Value> shown(scrollItemList.size());
        for (size_t j = 0; j < scrollItemList.size(); ++j)
            shown[j] = scrollItemList[j]->getItemInfo();
        for (size_t i = 0; i < k; ++i) {
            const engine::Value entry = entryAt(window[i]);
            if (entry.isNil()) continue;
            // Runs from the last index down to 0; the test comes before the decrement, so the
            // unsigned j does not wrap inside the loop. taken lets two equal entries find two
            // different items.
            for (size_t j = scrollItemList.size(); j-- > 0;) {
                if (!taken[j] && !shown[j].isNil() && shown[j] == entry) {
                    taken[j] = true;
                    order[i] = scrollItemList[j];
                    break;
                }
            }
        }
        // Free items, taken from the end when the content moved down (left), else the front.
        std::vector<size_t> free;
        for (size_t j = 0; j < scrollItemList.size(); ++j)
            if (!taken[j]) free.push_back(j);
        // In a one-column vertical list going from entries 1-6 to 3-8, the items of 1 and 2 take 7
        // and 8. Going back, the free items are reversed, so entry 1 gets the item of 8 and entry
        // 2 that of 7.
        if (moved > 0) std::reverse(free.begin(), free.end());
        size_t next = 0;
        for (size_t i = 0; i < k; ++i) {
            if (order[i] || next >= free.size()) continue;
            taken[free[next]] = true;
            order[i] = scrollItemList[free[next++]];
        }
        // The pool in its new order: the items of the window first, in entry order.
        std::vector<std::shared_ptr<CustomScrollItem>> pool;
        pool.reserve(scrollItemList.size());
        for (const auto& item : order)
            if (item) pool.push_back(item);
        for (size_t j = 0; j < scrollItemList.size(); ++j)
            if (!taken[j]) pool.push_back(scrollItemList[j]);
        // With the pool in entry order, a later forced draw of the same window, which pairs by
        // position, finds the same item for the same entry.
        scrollItemList = std::move(pool);
    }

    for (size_t i = 0; i < k; ++i) {
        const auto& item = order[i];
        const engine::Value entry = entryAt(window[i]);
        if (!item || entry.isNil()) continue;
        // Filled before it is placed and before presses are compared, since getItemInfo has to
        // tell of the new entry by then.
        if (!paramTab.updateItemFunc.empty()) item->updateItem(entry, constItemParam);
        item->setVisible(true);
        item->setPosition(dataPosInfo[window[i] - 1]);
        for (const auto& [was, shown] : pressed) {
            if (was == item.get() && item->getItemInfo().debugString() != shown)
                engine::cancelPressesUnder(*item);
        }
        if (curIsSelected && curSelectIndex == window[i]) {
            // Cleared before the click, so a flush started by the click callback does not click a
            // second time. Until its entry comes into the window, the click stays owed.
            curIsSelected = false;
            curSelectIndex = 0;
            if (!paramTab.virtualclickScrollItem.empty()) {
                virtualClicking_ = true;
                item->virtualClick();
                virtualClicking_ = false;
            }
        }
        const bool selected = !preSelectItemInfo.isNil() && !paramTab.getItemInfo.empty() &&
                              item->getItemInfo() == preSelectItemInfo;
        item->setSelected(selected);
    }
}

// Scrolls to entry n and, with select, leaves a click owed that flushScrollView pays once the
// entry has an item. A call without select drops a click still owed from before.
void CustomScrollView::scrollToIndex(int64_t n, bool select) {
    if (!configured_) return;
    if (n < 1 || n > maxNum) {
        engine::logError("CustomScrollView: no entry %lld of %lld to scroll to",
                         static_cast<long long>(n), static_cast<long long>(maxNum));
        return;
    }
    curSelectIndex = n;
    curIsSelected = select;
    constexpr double kTime = 0.1;
    // The rows (columns) a page holds, and no more than the view shows, the last perhaps in
    // part: a design page longer than its view would leave an entry below the view unscrolled.
    const auto shown = [](int64_t page, double view, double item, double gap) {
        const double step = item + gap;
        if (step <= 0) return page;
        return std::min(page, std::max<int64_t>(1, static_cast<int64_t>(std::ceil(view / step))));
    };
    if (vertical()) {
        const int64_t total = ceilDiv(maxNum, paramTab.cols);
        const int64_t row = ceilDiv(n, paramTab.cols);
        const int64_t page =
            shown(paramTab.rows, paramTab.scrollSize.height, paramTab.itemSize.height, spaceY);
        // An entry within the first page scrolls to the start. With 20 entries in 2 columns and a
        // page of 3 rows, entry 13 is in row 7 of 10, giving 70 percent; entry 3, in row 2, gives
        // 0. The cast avoids integer division.
        const double percent = row >= page ? std::ceil(static_cast<double>(row) / total * 100) : 0;
        scrollToPercentVertical(percent, kTime, true);
    } else {
        const int64_t total = ceilDiv(maxNum, paramTab.rows);
        const int64_t col = ceilDiv(n, paramTab.rows);
        const int64_t page =
            shown(paramTab.cols, paramTab.scrollSize.width, paramTab.itemSize.width, spaceX);
        const double percent = col >= page ? std::ceil(static_cast<double>(col) / total * 100) : 0;
        scrollToPercentHorizontal(percent, kTime, true);
    }
    // Forces a draw once the scroll time is over, since a move that is too short or absent would
    // not cause one and the owed click would wait.
    delayRun(shared_from_this(), kTime, bindAlive(this, [this] {
                 preInnerConPos.reset();
                 flushScrollView();
             }));
}

// The first entry whose key equals the value wins. With no match the target is entry 1, which is
// then also clicked if select is set.
void CustomScrollView::scrollToViewPosByVal(const std::string& key, const engine::Value& value,
                                            bool select) {
    if (maxNum == 0) return;
    int64_t found = 1;
    for (int64_t n = 1; n <= maxNum; ++n) {
        if (entryAt(n)[key] == value) {
            found = n;
            break;
        }
    }
    scrollToIndex(found, select);
}

// Draws before calling back, so a callback finds the items matching the new position. Events
// during the delay after updateScrollData are dropped, callbacks included.
void CustomScrollView::onScrollEvent(EventType type) {
    if (scrollingCd) return;
    flushScrollView();
    const CustomScrollParams& p = paramTab;
    auto call = [](const std::function<void()>& fn) {
        if (fn) fn();
    };
    if (vertical()) {
        if (type == EventType::SCROLL_TO_TOP) call(p.scrollToTopFunc);
        if (type == EventType::SCROLL_TO_BOTTOM) call(p.scrollToBottomFunc);
        if (p.isBounce && type == EventType::BOUNCE_TOP) call(p.bounceTopFunc);
        if (p.isBounce && type == EventType::BOUNCE_BOTTOM) call(p.bounceBottomFunc);
    } else {
        if (type == EventType::SCROLL_TO_LEFT) call(p.scrollToLeftFunc);
        if (type == EventType::SCROLL_TO_RIGHT) call(p.scrollToRightFunc);
        if (p.isBounce && type == EventType::BOUNCE_LEFT) call(p.bounceLeftFunc);
        if (p.isBounce && type == EventType::BOUNCE_RIGHT) call(p.bounceRightFunc);
    }
}

engine::Vec2 CustomScrollView::emptyCentre() const {
    return {paramTab.scrollSize.width / 2 + paramTab.messageOffX,
            paramTab.scrollSize.height / 2 + paramTab.messageOffY};
}

void CustomScrollView::showDataTips(bool show) {
    if (!show) {
        if (txtTips) txtTips->removeFromParent();
        txtTips.reset();
        return;
    }
    // A tip already on show is kept, so several empty lists in a row do not stack labels.
    if (txtTips) return;
    const engine::Vec2 centre = emptyCentre();
    txtTips =
        createLabel(paramTab.messageSize, config::ConfigColor::color4(paramTab.messageColor), {},
                    centre.x, centre.y, paramTab.message.value_or(""), nullptr, 2, {0.5, 0.5});
    addChild(txtTips);
}

void CustomScrollView::showNullImg(bool show) {
    if (!show) {
        if (nullImg) nullImg->removeFromParent();
        nullImg.reset();
        return;
    }
    if (nullImg) return;
    const engine::Vec2 centre = emptyCentre();
    // createSprite receives this view as parent, so no addChild follows as it does for the text.
    nullImg = createSprite(paramTab.nullres, centre.x, centre.y, shared_from_this(),
                           engine::Vec2{0.5, 0.5});
}

// Drops the references and the selection but does not take the nodes out of the tree. With
// dataPosInfo empty, a delayed flush that still arrives stops before it touches any item.
void CustomScrollView::DeleteMe() {
    dataPosInfo.clear();
    scrollItemList.clear();
    preSelectItem.reset();
    preSelectItemInfo = {};
    curSelectIndex = 0;
    curIsSelected = false;
    scrollingCd = false;
    preInnerConPos.reset();
}

}  // namespace common
