#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/widgets/scroll_view.h"

namespace common {

// The rows of a long vertical list laid on a ScrollView's inner container, `pitch` apart from
// its top and each `rowHeight` tall: which places (from 1) lie within some view heights of the
// part shown, as the view stands now. A list that makes only the rows near the part shown
// asks it which to make and which to take off.
class RowsNearView {
  public:
    RowsNearView(const engine::ScrollView& view, double innerHeight, double pitch, double rowHeight)
        : shownBottom_(-view.getInnerContainerPosition().y),
          viewHeight_(view.getContentSize().height),
          innerHeight_(innerHeight),
          pitch_(pitch),
          rowHeight_(rowHeight) {}

    bool near(int64_t place, double views) const {
        const double top = innerHeight_ - pitch_ * static_cast<double>(place - 1);
        const double bottom = top - rowHeight_;
        return bottom < shownBottom_ + viewHeight_ + views * viewHeight_ &&
               top > shownBottom_ - views * viewHeight_;
    }

    // Takes off the rows of `made` (by place) that lie past `views` view heights.
    template <class Row>
    void dropPast(std::map<int64_t, std::shared_ptr<Row>>& made, double views) const {
        for (auto it = made.begin(); it != made.end();) {
            if (near(it->first, views)) {
                ++it;
                continue;
            }
            it->second->removeFromParent();
            it = made.erase(it);
        }
    }

  private:
    double shownBottom_;
    double viewHeight_;
    double innerHeight_;
    double pitch_;
    double rowHeight_;
};

// The rows of a list of which only those near the part shown exist, whatever the list's length.
// The feature keeps the list's keys in their order and its model; the rows keep nothing the
// model does not: a row is filled from the model when its place comes near (`make`), a push
// that changed the model refills the rows of its keys on screen (`refresh`) and a row made
// later reads the model anew, and the selection is kept by key, so a selected row that leaves
// the view and comes back is marked again.
class NearViewRows {
  public:
    using Key = int64_t;
    // Where place `at` (from 0) lies along the view's axis, in the inner container's points:
    // its lower and its upper end. The places run one way along the axis.
    using Extent = std::function<std::pair<double, double>(size_t at)>;
    struct Hooks {
        // Makes, places and adds the row of `key` at `at`, filled from the model; null when the
        // model no longer has it.
        std::function<engine::NodePtr(size_t at, Key key)> make;
        // Fills a made row from the model's latest for its key.
        std::function<void(engine::Node& row, Key key)> refill;
        // Puts the selection's mark on a row, or takes it off.
        std::function<void(engine::Node& row, bool on)> mark;
        // A row taken off (optional): what the feature finds rows by forgets it.
        std::function<void(size_t at, Key key)> dropped;
        // Where a key stands in a new order of the list (optional): with it, setKeys keeps the
        // rows of the keys still listed and moves them (`moved`) rather than making them anew.
        std::function<std::optional<size_t>(Key key)> placeOf;
        std::function<void(engine::Node& row, size_t at)> moved;
    };

    NearViewRows(engine::ScrollView& view, Extent extent, Hooks hooks);

    // A new list: every row goes, or, with `placeOf`, those of keys no longer listed; the
    // selection stays.
    void setKeys(std::vector<Key> keys);
    // More places after the last: the rows made stay.
    void addKeys(const std::vector<Key>& more) {
        keys_.insert(keys_.end(), more.begin(), more.end());
    }
    const std::vector<Key>& keys() const { return keys_; }
    // Makes the rows of the places within `makeViews` views of the part shown and takes off
    // those past `keepViews`.
    void show(double makeViews = 1, double keepViews = 2);
    // The model changed `key`: its rows on screen show the latest.
    void refresh(Key key);
    // The model changed what `changed` says of a key: those of its rows on screen show it.
    void refreshIf(const std::function<bool(Key)>& changed);
    // The selection, by key; none takes every mark off.
    void select(std::optional<Key> key);
    std::optional<Key> selected() const { return selected_; }
    // The rows made, by place (from 0).
    const std::map<size_t, engine::NodePtr>& rows() const { return rows_; }
    engine::NodePtr row(size_t at) const;
    // Every row goes and the keys with them; the selection stays.
    void clear();

  private:
    bool near(size_t at, double lo, double hi) const;
    void drop(std::map<size_t, engine::NodePtr>::iterator it);

    engine::ScrollView& view_;
    Extent extent_;
    Hooks hooks_;
    std::vector<Key> keys_;
    std::map<size_t, engine::NodePtr> rows_;
    std::optional<Key> selected_;
};

}  // namespace common
