#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/custom_scroll_view.h"
#include "common/global_constants.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {

// A row that fits the screen stands as it is laid, unscrolled; only a longer one scrolls. How
// wide such a row may be, in `parent`'s space:
// - cells `pitch` apart, the first one's left edge at x = `left`, `cellWidth` wide: how many
//   stand before the screen's right edge (at least one);
inline size_t cellsToScreenEdge(const engine::Node& parent, double left, double pitch,
                                double cellWidth) {
    const auto& g = GlobalConstants::getInstance();
    const double at = parent.convertToWorldSpace({left, 0}).x;
    const double scale = parent.convertToWorldSpace({left + 1, 0}).x - at;
    if (!(scale > 0) || !(pitch > 0)) return 1;
    const double room = (g.SCREEN_RIGHT_X - at) / scale - cellWidth;
    return room < 0 ? 1 : static_cast<size_t>(room / pitch) + 1;
}
// - a row centred on x = `centre`: the widest that stays on the screen on both sides.
inline double widthOnScreenAbout(const engine::Node& parent, double centre) {
    const auto& g = GlobalConstants::getInstance();
    const double at = parent.convertToWorldSpace({centre, 0}).x;
    const double scale = parent.convertToWorldSpace({centre + 1, 0}).x - at;
    if (!(scale > 0)) return 0;
    return 2 * std::max(0.0, std::min(at - g.SCREEN_X, g.SCREEN_RIGHT_X - at)) / scale;
}

// An item of a recycling list (CustomScrollView) that carries one row of a page: the
// row is made on the item, and the item hands it the entry (a place, from 1) it is to show.
template <class Row>
class ScrollRow : public CustomScrollItem {
  public:
    using Make = std::function<std::shared_ptr<Row>(const engine::NodePtr& parent)>;
    using Fill = std::function<void(Row& row, size_t pos)>;

    static std::shared_ptr<ScrollRow> New(const engine::Size& size, const Make& make, Fill fill) {
        auto item = std::make_shared<ScrollRow>();
        item->setName("scroll_row");
        item->setContentSize(size);
        item->row_ = make(item);
        item->fill_ = std::move(fill);
        return item;
    }
    const char* kind() const override { return "ScrollRow"; }

    void updateItem(const engine::Value& entry, const engine::Value&) override {
        pos_ = entry.isNumber() ? static_cast<size_t>(std::max<int64_t>(entry.toInt(), 0)) : 0;
        if (row_ && fill_ && pos_ > 0) fill_(*row_, pos_);
    }
    engine::Value getItemInfo() const override {
        return pos_ > 0 ? engine::Value(static_cast<int64_t>(pos_)) : engine::Value();
    }
    // Draws its place again (a newer record of it).
    void redraw() {
        if (row_ && fill_ && pos_ > 0) fill_(*row_, pos_);
    }
    Row* row() const { return row_.get(); }
    size_t pos() const { return pos_; }

  private:
    std::shared_ptr<Row> row_;
    Fill fill_;
    size_t pos_ = 0;
};

// The rows of a page's long vertical list, made only for the entries in view and handed over
// as the player scrolls (CustomScrollView: one view's worth of rows and two spare). Entries are
// places from 1; `fill` draws a row from its place.
template <class Row>
class ScrollRows {
  public:
    using Item = ScrollRow<Row>;

    // The list, `view` big, on `parent` at (x, y), rows `row` big and `gap` apart: the first
    // row's top `gap` below the list's top, centred across its width.
    common::CustomScrollViewPtr create(const engine::NodePtr& parent, double x, double y,
                                       const engine::Size& view, const engine::Size& row,
                                       double gap, typename Item::Make make,
                                       typename Item::Fill fill) {
        common::CustomScrollParams p;
        p.rows = std::max(1, static_cast<int>(view.height / (row.height + gap)) + 1);
        p.cols = 1;
        p.spaceY = gap;
        return build(parent, x, y, view, row, p, std::move(make), std::move(fill));
    }

    // A row of cells across, `view` big, on `parent` at (x, y): cells `cell` big, `gap` apart
    // and `gap` in from the left, the cells past the view's width made only as they scroll in.
    common::CustomScrollViewPtr createStrip(const engine::NodePtr& parent, double x, double y,
                                            const engine::Size& view, const engine::Size& cell,
                                            double gap, typename Item::Make make,
                                            typename Item::Fill fill) {
        common::CustomScrollParams p;
        p.ScrollViewDir = engine::ScrollView::Direction::HORIZONTAL;
        p.rows = 1;
        p.cols = std::max(1, static_cast<int>(view.width / (cell.width + gap)) + 1);
        p.spaceX = gap;
        return build(parent, x, y, view, cell, p, std::move(make), std::move(fill));
    }

    // Shows n places; from the top when `toTop`, else where the player is (a redraw keeps the
    // list's top where it was, as a list laid again does). `leading`: the first row's margin
    // from the list's left edge, for a short strip laid centred (none: the gap).
    void show(size_t n, bool toTop, std::optional<double> leading = std::nullopt) {
        if (!list_) return;
        list_->setLeadingX(leading);
        engine::Value entries = engine::Value::table();
        for (size_t i = 1; i <= n; ++i)
            entries.append(engine::Value(static_cast<int64_t>(i)));
        list_->updateScrollData(entries, false, toTop);
    }
    // The row on screen showing place pos, none when the place is out of view.
    Row* shown(size_t pos) const {
        for (Item* item : items())
            if (item->pos() == pos && item->isVisible()) return item->row();
        return nullptr;
    }
    // Draws the shown rows of these places again.
    void redraw(const std::vector<size_t>& places) {
        for (Item* item : items())
            if (item->isVisible() &&
                std::find(places.begin(), places.end(), item->pos()) != places.end())
                item->redraw();
    }
    // The rows on screen by their places, top first.
    std::vector<std::pair<size_t, Row*>> shownRows() const {
        std::vector<std::pair<size_t, Row*>> out;
        for (Item* item : items())
            if (item->isVisible() && item->pos() > 0) out.emplace_back(item->pos(), item->row());
        std::sort(out.begin(), out.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return out;
    }
    // Rows made so far (on screen or spare).
    size_t made() const { return list_ ? list_->getScrollItemList().size() : 0; }
    const common::CustomScrollViewPtr& view() const { return list_; }
    void clear() {
        if (list_) list_->DeleteMe();
        list_.reset();
    }

  private:
    // The recycling list of `p`'s layout, `view` big at (x, y) on `parent`, items `item` big.
    common::CustomScrollViewPtr build(const engine::NodePtr& parent, double x, double y,
                                      const engine::Size& view, const engine::Size& item,
                                      common::CustomScrollParams p, typename Item::Make make,
                                      typename Item::Fill fill) {
        p.scrollSize = view;
        p.itemSize = item;
        p.isBounce = false;
        p.updateItemFunc = "updateItem";
        p.getItemInfo = "getItemInfo";
        list_ = common::CustomScrollView::create(
            [item, make = std::move(make), fill = std::move(fill)](
                const engine::Value&) -> std::shared_ptr<common::CustomScrollItem> {
                return Item::New(item, make, fill);
            },
            p);
        list_->setPosition({x, y});
        if (parent) parent->addChild(list_);
        return list_;
    }
    std::vector<Item*> items() const {
        std::vector<Item*> out;
        if (!list_) return out;
        for (const auto& item : list_->getScrollItemList())
            if (auto* row = dynamic_cast<Item*>(item.get())) out.push_back(row);
        return out;
    }
    common::CustomScrollViewPtr list_;
};

}  // namespace common
