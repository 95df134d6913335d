/*
 * Shows a list as a vertical column of units that are made in batches, one per timer tick, and
 * reused when the list changes. createView() hands out the next batch of entry numbers, the
 * queue's timer passes them to createUnit(), and adjustPos() sizes the content and lays the rows
 * again. Reaching the bottom asks for another batch. The list, the units by number and the last
 * number handed out (index) are shared by these steps, so index can be ahead of the units that
 * exist while the queue is still being worked off.
 */
#include "common/scroll_vertical_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/node_factories.h"
#include "common/safe_call.h"
#include "config/config_color.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/widget.h"
#include "services/game_net.h"
#include "services/global_time_ticket.h"

namespace common {

namespace {

// Server time in whole seconds: the bottom's cool-downs count seconds.
int64_t serverSeconds() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

}  // namespace

std::shared_ptr<ScrollVerticalView> ScrollVerticalView::create(UnitClass refClass,
                                                               ScrollVerticalParams params) {
    auto view = make<ScrollVerticalView>();
    view->initScrollView();
    // Without a unit class the view stays unconfigured, and the calls that take a list return at
    // once.
    if (!refClass) {
        engine::logError("注意：refClass 不存在");
        return view;
    }
    view->configured_ = true;
    view->refClass = std::move(refClass);
    if (params.count < 1) {
        engine::logError("ScrollVerticalView: a batch of %d entries; 1 is used", params.count);
        params.count = 1;
    }
    if (params.delay < 0) params.delay = 0;
    view->params = std::move(params);
    view->setContentSize(view->params.size);
    view->setInnerContainerSize(view->params.size);
    view->setDirection(Direction::VERTICAL);
    view->setClippingEnabled(true);
    // The flag works the other way round: 0 turns bouncing on.
    view->setBounceEnabled(view->params.bounced == 0);
    view->setPropagateTouchEvents(true);
    ScrollVerticalView* self = view.get();
    // The view holds this listener itself, so it captures a plain pointer; a shared one would make
    // the view keep itself alive.
    view->addEventListener([self](ScrollView*, EventType type) { self->onScrollEvent(type); });
    return view;
}

ScrollVerticalView::~ScrollVerticalView() {
    stopQueue();
}

void ScrollVerticalView::onRelease() {
    stopQueue();
    ScrollView::onRelease();
}

void ScrollVerticalView::onEnter() {
    ScrollView::onEnter();
    // Units still waiting when the view left the scene come now.
    if (configured_ && !queue.empty()) startQueue();
}

void ScrollVerticalView::onExit() {
    // Only the timer goes; the waiting numbers stay in the queue for onEnter().
    stopQueue();
    ScrollView::onExit();
}

engine::Value ScrollVerticalView::entry(int64_t n) const {
    const engine::Value value = datas[n];
    // A missing entry becomes an empty table, so setData() is not handed nil.
    return value.isNil() ? engine::Value::table() : value;
}

ScrollVerticalUnit* ScrollVerticalView::getUnit(int64_t number) const {
    const auto it = views.find(number);
    // A unit that was released may still be in the map; it counts as absent, which lets
    // createUnit() make a new one for its number.
    return it != views.end() && engine::isLive(it->second) ? it->second.get() : nullptr;
}

ScrollVerticalUnit* ScrollVerticalView::getCurUnit() const {
    const auto unit = curUnit.lock();
    return engine::isLive(unit) ? unit.get() : nullptr;
}

void ScrollVerticalView::takeList(const engine::Value& list) {
    datas = list.isTable() ? list : engine::Value::table();
    total = datas.size();
}

// Units of entries the list no longer has stay hidden and unmarked until an entry needs them.
void ScrollVerticalView::hideFrom(int64_t first) {
    for (auto& [number, unit] : views) {
        if (number < first || !engine::isLive(unit)) continue;
        unit->setVisible(false);
        unit->selectUI(false);
    }
}

namespace {

bool sameEntries(const engine::Value& a, const engine::Value& b) {
    // Lists are matched by their debug text, so a separately built table with the same text counts
    // as the same list.
    return a.debugString() == b.debugString();
}

}  // namespace

void ScrollVerticalView::refill(ScrollVerticalUnit& unit, int64_t n) {
    const engine::Value e = entry(n);
    // Another entry in place under a finger is another row: the press on it ends.
    if (!sameEntries(unit.getData(), e)) engine::cancelPressesUnder(unit);
    // Must come after the comparison above, which needs the entry the unit held until now.
    unit.setData(n, e);
}

void ScrollVerticalView::initView(const engine::Value& list, bool keepSelection) {
    if (!configured_) return;
    // The same list again is refilled where it stands: its rows, the scroll and a finger's press
    // stay, and the units still to come come as they would have.
    const engine::Value next = list.isTable() ? list : engine::Value::table();
    if (total > 0 && sameEntries(datas, next)) {
        takeList(next);
        // Numbers still waiting in the queue have no unit yet and are passed over; createUnit()
        // fills them from the list when their turn comes.
        for (int64_t n = 1; n <= index; ++n)
            if (auto* unit = getUnit(n)) refill(*unit, n);
        if (!keepSelection) unSelect();
        showEmptyState();
        return;
    }
    stopAllActions();
    takeList(list);
    // The numbering starts over before createView() reads it, and old queue entries go with it,
    // since they belong to the previous list.
    index = 0;
    queue.clear();
    stopQueue();
    setInnerContainerSize(params.size);
    jumpToTop();
    // Units within the first batch are left visible because createView() refills them at once:
    // with 20 entries and a count of 5, hiding starts at 6; with 3 entries, at 4.
    hideFrom(std::min<int64_t>(total, params.count) + 1);
    if (!keepSelection) unSelect();
    createView();
    showEmptyState();
}

void ScrollVerticalView::showEmptyState() {
    // The picture takes precedence: with both set, the message is not shown.
    if (!params.nullres.empty())
        showNullImg(total == 0);
    else if (params.message)
        showDataTips(total == 0, *params.message);
}

void ScrollVerticalView::createView() {
    // A batch reaches one entry past the count: with a count of 5 and 20 entries the first covers
    // 1 to 6, the second 7 to 12.
    const int64_t last = std::min<int64_t>(index + 1 + params.count, total);
    if (last <= index) return;
    for (int64_t n = index + 1; n <= last; ++n) {
        // Existing units of the first batch are refilled immediately, so a changed list shows
        // without a gap; the others wait for the timer, which spreads the cost of making them.
        if (getUnit(n) != nullptr && n <= params.count)
            createUnit(n);
        else
            enqueue(n);
    }
    // Counts numbers handed out, not units made, so the next batch does not repeat those still
    // queued.
    index = last;
}

void ScrollVerticalView::enqueue(int64_t n) {
    // A number already waiting is not added twice.
    if (std::find(queue.begin(), queue.end(), n) == queue.end()) queue.push_back(n);
    startQueue();
}

void ScrollVerticalView::startQueue() {
    // One timer serves the whole queue. Outside a running scene none is started, and onEnter()
    // does it later.
    if (queueTimer != 0 || !isRunning()) return;
    queueTimer = services::GlobalTimeTicket::getInstance().add(
        bindAlive(this, &ScrollVerticalView::onQueueTick), params.delay, 0);
}

void ScrollVerticalView::stopQueue() {
    if (queueTimer == 0) return;
    services::GlobalTimeTicket::getInstance().remove(queueTimer);
    queueTimer = 0;
}

void ScrollVerticalView::onQueueTick() {
    // The timer outlives the last unit by one tick and is dropped here.
    if (queue.empty()) {
        stopQueue();
        return;
    }
    const int64_t n = queue.front();
    queue.pop_front();
    // A number the list no longer has (it shrank meanwhile) makes no unit.
    if (n <= total) createUnit(n);
}

void ScrollVerticalView::createUnit(int64_t n) {
    ScrollVerticalUnit* unit = getUnit(n);
    if (unit == nullptr) {
        auto made = refClass();
        if (!made) {
            engine::logError("ScrollVerticalView: the unit class made no unit");
            return;
        }
        made->buildUiByCode(params.uicode);
        // The unit keeps this function, so it holds itself weakly; a shared pointer would form a
        // cycle. The mark is set before the callback runs, so the callback already sees the new
        // selection.
        made->setTouchFunc(
            bindAlive(this, [this, weak = std::weak_ptr<ScrollVerticalUnit>(made)](int64_t number) {
                selectUnit(number);
                auto touched = weak.lock();
                if (touchCallFunc && engine::isLive(touched))
                    touchCallFunc(number, touched.get(), touched->getData());
            }));
        auto old = views.find(n);
        // A released unit still listed under this number leaves its parent before the new one
        // takes its place.
        if (old != views.end() && old->second) old->second->removeFromParent();
        // Hung from its corner, a unit that sizes itself after it was placed stays in place.
        made->setAnchorPoint(0, 0);
        addChild(made);
        unit = made.get();
        views[n] = std::move(made);
    }
    refill(*unit, n);
    adjustPos(n);
}

void ScrollVerticalView::adjustPos(int64_t n) {
    const double h = params.height;
    const double g = params.gap;
    const double viewH = params.size.height;
    if (params.autoh == 1) {
        // Uses each unit's real height: heights 80 and 120 with a gap of 10 give a content of 210,
        // the first foot at 130 and the second at 0.
        double sum = 0;
        for (int64_t i = 1; i <= n; ++i)
            if (auto* unit = getUnit(i)) sum += unit->getContentSize().height;
        const double H = std::max(sum + (n - 1) * g, viewH);
        setInnerContainerSize({params.size.width, H});
        double used = 0;
        for (int64_t i = 1; i <= n; ++i) {
            auto* unit = getUnit(i);
            if (unit == nullptr) continue;
            used += unit->getContentSize().height;
            placeRowFromOrigin(*unit, H - used - (i - 1) * g);
            unit->setVisible(true);
        }
        return;
    }
    // Height 100, gap 10 and three rows in a view of 250 give 320, with feet at 220, 110 and 0. A
    // short list takes the view's height and hangs from its top.
    const double H = std::max(n * h + (n - 1) * g, viewH);
    setInnerContainerSize({params.size.width, H});
    // Feet are measured from the bottom of the content, so when it grows the earlier rows must be
    // moved as well.
    for (int64_t i = 1; i <= n; ++i) {
        auto* unit = getUnit(i);
        if (unit == nullptr) continue;
        placeRowFromOrigin(*unit, H - h - (i - 1) * (g + h));
        unit->setVisible(true);
    }
}

void ScrollVerticalView::onDataUpdate(const engine::Value& list, bool refresh) {
    if (!configured_) return;
    // Counted before the new list is taken, as it is compared with the new total.
    const int shown = getChildNum();
    takeList(list);
    // Rows beyond a shorter list would keep showing entries it no longer has.
    if (total < shown) {
        hideFrom(total + 1);
        index = std::min(index, total);
        adjustPos(index);
    }
    showEmptyState();
    if (!refresh) return;
    const int64_t n = total;
    for (int64_t i = 1; i <= n; ++i) {
        // Refills are staggered, one step later for each row. The list can change before a row's
        // turn, so the unit and the total are checked again when it comes.
        delayRun(shared_from_this(), kRefreshStep * static_cast<double>(i),
                 bindAlive(this, [this, i, n] {
                     auto* unit = getUnit(i);
                     if (unit == nullptr || i > total) return;
                     refill(*unit, i);
                     // New entries can change the heights of self-sizing rows, so the rows are
                     // laid again.
                     if (params.autoh == 1) adjustPos(std::min(n, total));
                 }));
    }
}

void ScrollVerticalView::initViewByType(const engine::Value& list, const engine::Value& kind) {
    const int64_t length = list.isTable() ? list.size() : 0;
    // A new kind or a list no longer than one count starts over; a longer list of the same kind is
    // refreshed in place, keeping the scroll position.
    if (!(kind == selectType) || length <= params.count)
        initView(list, true);
    else
        onDataUpdate(list, true);
    selectType = kind;
}

void ScrollVerticalView::initType() {
    selectType = {};
    unSelect();
}

void ScrollVerticalView::onDataListUpdate(const engine::Value& list) {
    if (!configured_) return;
    const int64_t length = list.isTable() ? list.size() : 0;
    // Only growth is taken: a list of equal or smaller length is ignored, even if its entries
    // differ.
    if (length <= total) return;
    if (total == 0) {
        initView(list, false);
        return;
    }
    takeList(list);
    // While the timer runs, the new entries are just recorded; a later batch hands them out.
    if (queueTimer == 0) createView();
}

void ScrollVerticalView::selectUnit(int64_t number) {
    for (auto& [n, unit] : views)
        if (engine::isLive(unit)) unit->selectUI(n == number);
    const auto it = views.find(number);
    curUnit = it != views.end() ? it->second : nullptr;
}

void ScrollVerticalView::unSelect() {
    // Removes the mark only; getCurUnit() goes on returning the unit.
    if (auto* unit = getCurUnit()) unit->selectUI(false);
}

int ScrollVerticalView::getChildNum() const {
    int visible = 0;
    for (const auto& [n, unit] : views)
        if (engine::isLive(unit) && unit->isVisible()) ++visible;
    return visible;
}

void ScrollVerticalView::onScrollEvent(EventType type) {
    if (type == EventType::SCROLL_TO_BOTTOM) onBottom();
}

void ScrollVerticalView::onBottom() {
    const int64_t now = serverSeconds();
    ScrollVerticalUnit* last = getUnit(index);
    // The next batch waits until the last unit handed out exists and is visible, so batches do not
    // pile up while the queue is busy.
    if (index >= params.count && last != nullptr && last->isVisible() &&
        (!cd || now > *cd + static_cast<int64_t>(kBottomCd))) {
        cd = now;
        createView();
    }
    // Runs at most once per whole server second, apart from the batch's own cool-down: after a
    // call at 100.2, one at 100.9 is dropped and one at 101.0 passes.
    if (bottomCallFunc && (!bottomCd || now > *bottomCd)) {
        bottomCd = now;
        bottomCallFunc();
    }
}

void ScrollVerticalView::showDataTips(bool show, const std::string& text) {
    if (!show) {
        if (txtTips) txtTips->removeFromParent();
        txtTips.reset();
        return;
    }
    if (!txtTips) {
        txtTips = createLabel(20, config::ConfigColor::color4(308), {}, params.size.width / 2,
                              params.size.height / 2, text, nullptr, 2, {0.5, 0.5});
        addChild(txtTips);
    } else {
        // An existing label is kept and only gets the new text.
        txtTips->setString(text);
    }
}

void ScrollVerticalView::showNullImg(bool show) {
    if (!show) {
        if (nullImg) nullImg->removeFromParent();
        nullImg.reset();
        return;
    }
    if (nullImg) return;
    nullImg = createSprite(params.nullres, params.size.width / 2, params.size.height / 2,
                           shared_from_this(), engine::Vec2{0.5, 0.5});
}

}  // namespace common
