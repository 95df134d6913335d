/*
 * Keeps nodes only for the rows near the visible part of a scroll view, in rows_, a map from a
 * place in keys_ to its node. setKeys moves or drops existing rows but makes none, so show has to
 * follow it to fill the gaps, and again as the view scrolls. Refreshing and selecting reach only
 * the rows made.
 */
#include "common/rows_near_view.h"

#include <algorithm>

namespace common {

NearViewRows::NearViewRows(engine::ScrollView& view, Extent extent, Hooks hooks)
    : view_(view), extent_(std::move(extent)), hooks_(std::move(hooks)) {}

void NearViewRows::setKeys(std::vector<Key> keys) {
    // Without both hooks no row can be carried over, so all are dropped while keys_ still holds
    // the old keys that drop reports.
    if (!hooks_.placeOf || !hooks_.moved) {
        while (!rows_.empty())
            drop(rows_.begin());
        keys_ = std::move(keys);
        return;
    }
    // The rows made are a screen's: each finds its key's new place, the rest go.
    std::map<size_t, engine::NodePtr> kept;
    for (auto it = rows_.begin(); it != rows_.end();) {
        const auto next = std::next(it);
        const Key key = keys_[it->first];
        const std::optional<size_t> at = hooks_.placeOf(key);
        // A row stays only if its new place really holds its key and is still free; when two rows
        // claim one place, the second is dropped.
        if (at && *at < keys.size() && keys[*at] == key && !kept.contains(*at)) {
            kept.emplace(*at, it->second);
            // Erased without drop: the node stays in its parent and no dropped hook runs.
            rows_.erase(it);
        } else {
            drop(it);
        }
        it = next;
    }
    keys_ = std::move(keys);
    rows_ = std::move(kept);
    for (const auto& [at, row] : rows_)
        if (row) hooks_.moved(*row, at);
}

void NearViewRows::clear() {
    setKeys({});
}

bool NearViewRows::near(size_t at, double lo, double hi) const {
    const auto [from, to] = extent_(at);
    // Touching is not enough: a row from 0 to 50 is not near a range starting at 50.
    return to > lo && from < hi;
}

void NearViewRows::drop(std::map<size_t, engine::NodePtr>::iterator it) {
    const size_t at = it->first;
    const engine::NodePtr row = it->second;
    // Erased before the hook runs, so row(at) already gives nullptr there.
    rows_.erase(it);
    if (row) row->removeFromParent();
    if (hooks_.dropped && at < keys_.size()) hooks_.dropped(at, keys_[at]);
}

void NearViewRows::show(double makeViews, double keepViews) {
    const bool across = view_.getDirection() == engine::ScrollView::Direction::HORIZONTAL;
    // The container moves against the scrolling: at -300 the part shown starts at 300.
    const double shownFrom =
        across ? -view_.getInnerContainerPosition().x : -view_.getInnerContainerPosition().y;
    const double length = across ? view_.getContentSize().width : view_.getContentSize().height;
    const double shownTo = shownFrom + length;
    for (auto it = rows_.begin(); it != rows_.end();) {
        const auto next = std::next(it);
        // keepViews should not be below makeViews, or rows between the two limits would be dropped
        // and made again on each call.
        if (it->first >= keys_.size() ||
            !near(it->first, shownFrom - keepViews * length, shownTo + keepViews * length))
            drop(it);
        it = next;
    }
    if (keys_.empty()) return;
    // The places run one way along the axis, so those near the part shown are one run of them:
    // found by halving, never by walking the list.
    const double lo = shownFrom - makeViews * length;
    const double hi = shownTo + makeViews * length;
    const bool rising = extent_(0).first <= extent_(keys_.size() - 1).first;
    const auto places = [&](auto before) {
        // Finds the first place where `before` fails. With rising rows 50 long and lo = 120, rows
        // 0 and 1 end by 100, so the result is 2.
        size_t a = 0, b = keys_.size();
        while (a < b) {
            const size_t m = a + (b - a) / 2;
            if (before(m))
                a = m + 1;
            else
                b = m;
        }
        return a;
    };
    // Rising: the places that end at or below `lo` come first; falling: those that start at or
    // above `hi`.
    const size_t first = rising ? places([&](size_t m) { return extent_(m).second <= lo; })
                                : places([&](size_t m) { return extent_(m).first >= hi; });
    for (size_t at = first; at < keys_.size(); ++at) {
        if (!near(at, lo, hi)) break;
        if (rows_.contains(at)) continue;
        engine::NodePtr row = hooks_.make(at, keys_[at]);
        // A row that was not made is not recorded, so the next show asks for it again.
        if (!row) continue;
        rows_[at] = row;
        if (hooks_.mark) hooks_.mark(*row, selected_ && *selected_ == keys_[at]);
    }
}

void NearViewRows::refresh(Key key) {
    for (const auto& [at, row] : rows_)
        if (keys_[at] == key && row && hooks_.refill) hooks_.refill(*row, key);
}

void NearViewRows::refreshIf(const std::function<bool(Key)>& changed) {
    for (const auto& [at, row] : rows_)
        if (row && hooks_.refill && changed(keys_[at])) hooks_.refill(*row, keys_[at]);
}

void NearViewRows::select(std::optional<Key> key) {
    // Kept even without a mark hook, and used by show to mark rows made later.
    selected_ = key;
    if (!hooks_.mark) return;
    for (const auto& [at, row] : rows_)
        if (row) hooks_.mark(*row, key && keys_[at] == *key);
}

engine::NodePtr NearViewRows::row(size_t at) const {
    const auto it = rows_.find(at);
    return it == rows_.end() ? nullptr : it->second;
}

}  // namespace common
