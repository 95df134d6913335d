/*
 * Shows a long list as a vertical scroll view that builds its rows a page at a time. initList
 * fixes the data and the first window of entry numbers, index_s to index_e; reaching the bottom or
 * bouncing at the top widens that window by up to options.count entries. Each new row goes through
 * createRow into views, keyed by entry number, and adjustPos then lays out the whole set again.
 * The running flag keeps a second page from starting while one is still being built.
 */
#include "common/auto_scroll_view.h"

#include <algorithm>
#include <utility>

#include "common/alive_binding.h"
#include "common/safe_call.h"
#include "common/scroll_vertical_unit.h"
#include "engine/core/log.h"

namespace game {

std::shared_ptr<AutoScrollView> AutoScrollView::create(AutoScrollOptions options,
                                                       RowFn createFunc) {
    auto view = make<AutoScrollView>();
    view->initScrollView();
    // With a page of 0 rows the window could never grow: initList and loadDown would both find
    // last below first and stop.
    if (options.count < 1) {
        engine::logError("AutoScrollView: %d rows a page; 1 is used", options.count);
        options.count = 1;
    }
    view->options = std::move(options);
    view->createFunc = std::move(createFunc);
    view->setContentSize(view->options.size);
    view->setInnerContainerSize(view->options.size);
    view->setDirection(Direction::VERTICAL);
    view->setClippingEnabled(true);
    view->setBounceEnabled(true);
    view->setPropagateTouchEvents(true);
    // The listener is held by the view itself, so it takes a raw pointer; a shared one would keep
    // the view alive for good.
    AutoScrollView* self = view.get();
    view->addEventListener([self](ScrollView*, EventType type) { self->onScrollEvent(type); });
    return view;
}

engine::Node* AutoScrollView::getRow(int64_t number) const {
    const auto it = views.find(number);
    return it == views.end() ? nullptr : it->second.get();
}

void AutoScrollView::initList(const engine::Value& list, bool fromEnd) {
    if (!createFunc) return;
    // A new list replaces the rows of the earlier one.
    stopAllActions();
    for (auto& [number, row] : views)
        if (engine::isLive(row)) row->removeFromParent();
    views.clear();
    running = false;
    datas = list.isTable() ? list : engine::Value::table();
    total = datas.size();
    index_s = index_e = 0;
    int64_t first = 1;
    int64_t last = std::min<int64_t>(options.count, total);
    // With 25 entries and a page of 10, this starts at 16 to 25, leaving 1 to 15 for loadUp.
    if (fromEnd && total > options.count) {
        first = total - options.count + 1;
        last = total;
    }
    if (last < first) {
        adjustPos();
        return;
    }
    index_s = first;
    index_e = last;
    running = true;
    for (int64_t n = first; n <= last; ++n)
        createRow(n, options.idelay);
    adjustPos();
    common::delayRun(shared_from_this(), options.fdelay,
                     common::bindAlive(this, [this] { running = false; }));
}

void AutoScrollView::onScrollEvent(EventType type) {
    if (type == EventType::SCROLL_TO_BOTTOM)
        loadDown();
    else if (type == EventType::BOUNCE_TOP)
        loadUp();
}

void AutoScrollView::loadDown() {
    if (running || !createFunc) return;
    const int64_t first = index_e + 1;
    const int64_t last = std::min<int64_t>(index_e + options.count, total);
    if (last < first) return;
    // The window moves before its rows exist, as they arrive one by one, options.delay apart. The
    // last page may be short: from index_e 20 of 25 with a page of 10, it adds 21 to 25.
    index_e = last;
    running = true;
    for (int64_t n = first; n <= last; ++n) {
        common::delayRun(shared_from_this(), static_cast<double>(n - first) * options.delay,
                         common::bindAlive(this, [this, n, last] {
                             createRow(n, std::nullopt);
                             adjustPos();
                             if (n == last) running = false;
                         }));
    }
}

void AutoScrollView::loadUp() {
    if (running || !createFunc) return;
    const int64_t first = index_s - 1;
    if (first <= 0) return;
    const int64_t lowest = std::max<int64_t>(index_s - options.count, 1);
    index_s = lowest;
    running = true;
    // Counts downwards so that the row next to those already shown comes first: from index_s 6
    // with a page of 10, it adds 5, 4, 3, 2, 1.
    for (int64_t n = first; n >= lowest; --n) {
        common::delayRun(shared_from_this(), static_cast<double>(first - n) * options.delay,
                         common::bindAlive(this, [this, n, lowest] {
                             createRow(n, std::nullopt);
                             adjustPos();
                             if (n == lowest) running = false;
                         }));
    }
}

void AutoScrollView::createRow(int64_t number, std::optional<double> delay) {
    const engine::Value entry = datas[number];
    if (entry.isNil() || views.count(number)) return;
    engine::NodePtr row = createFunc(number, entry, delay);
    if (!row) return;
    // Hung from its corner, a row that sizes itself after it was placed stays in place.
    row->setAnchorPoint(0, 0);
    addChild(row);
    views[number] = std::move(row);
}

void AutoScrollView::adjustPos() {
    const auto n = static_cast<double>(views.size());
    const double h = options.height;
    const double g = options.gap;
    // Never lower than the view, so a short or empty list still fills it. Three rows of 100 with a
    // gap of 10 need 320; in a view 200 high they sit at 220, 110 and 0.
    const double H = std::max(n * h + (n - 1) * g, options.size.height);
    setInnerContainerSize({options.size.width, H});
    double k = 0;
    for (auto& [number, row] : views) {  // by entry number
        if (!engine::isLive(row)) continue;
        common::placeRowFromOrigin(*row, H - h - k * (g + h));
        k += 1;
    }
}

}  // namespace game
