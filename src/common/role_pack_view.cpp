/*
 * Spreads a list of items over swiped pages of touchable cells. RolePackView hands its items to
 * PackGrids::setData, which filters them and passes the list to the page view; that view calls
 * createPage for each page it needs. items_, cells_ and the view's list share one order and
 * length, so an index means the same item in all three.
 */
#include "common/role_pack_view.h"

#include <algorithm>

#include "common/goods_item.h"
#include "engine/widgets/page_view.h"

namespace game {

namespace {
// The offset from the left and bottom edges, also taken off the size: a view of 300 x 200 gets
// pages of 297 x 180 at (3, 20).
constexpr engine::Vec2 kPagesInset{3, 20};
}  // namespace

// Rows and columns are at least 1, because createPage divides by both.
PackGrids::PackGrids(const engine::Size& size, int rows, int cols)
    : size_(size), rows_(std::max(rows, 1)), cols_(std::max(cols, 1)) {
    view_ = common::CustomPageView::create(size_);
    view_->setName("pack_grids");
    view_->per_page = rows_ * cols_;
}

std::shared_ptr<PackGrids> PackGrids::create(const engine::Size& size, int rows, int cols) {
    auto grids = std::make_shared<PackGrids>(size, rows, cols);
    // The grids own the view that stores this callback, so a shared pointer in it would keep both
    // alive for good.
    const std::weak_ptr<PackGrids> weak = grids;
    grids->view_->addCreatePageCallBack(
        [weak](const engine::Value&, int page, const std::shared_ptr<engine::Layout>& layout) {
            if (auto self = weak.lock()) self->createPage(page, layout);
        });
    return grids;
}

void PackGrids::setData(std::vector<engine::Value> items) {
    // An item naming no row would draw an empty frame: it gets no place.
    items_.clear();
    for (engine::Value& item : items)
        if (common::GoodsItem::canShow(item, "pack grids")) items_.push_back(std::move(item));
    // Both lists are ready before setViewData, since createPage indexes them whenever the view
    // asks for a page.
    cells_.assign(items_.size(), nullptr);
    view_->removeAllLayouts();
    engine::Value list = engine::Value::table();
    for (const auto& item : items_)
        list.append(item);
    view_->setViewData(list);
}

void PackGrids::turnToPage(int page) {
    if (page < 1 || page > view_->getTotPage()) return;
    view_->showPage(page);
    // Pages count from 1 here and from 0 in the page view: page 3 is index 2.
    if (auto* pages = view_->getPageView()) pages->setCurrentPageIndex(page - 1);
}

std::shared_ptr<common::GoodsItem> PackGrids::cell(size_t index) const {
    return index >= 1 && index <= cells_.size() ? cells_[index - 1] : nullptr;
}

void PackGrids::createPage(int page, const std::shared_ptr<engine::Layout>& layout) {
    const size_t per = static_cast<size_t>(rows_ * cols_);
    // With 4 rows and 5 columns, page 2 starts at index 20; if there are 23 items, the loop ends
    // after index 22 and the page holds three cells.
    const size_t first = static_cast<size_t>(page - 1) * per;
    const double slotW = size_.width / cols_;
    const double slotH = size_.height / rows_;
    for (size_t i = first; i < items_.size() && i < first + per; ++i) {
        const size_t k = i - first;
        auto cell = common::GoodsItem::New(layout);
        cell->getRootWnd()->setName("goods_" + std::to_string(i + 1));
        cell->setAnchorPoint(0.5, 0.5);
        // Cells are centred in their slots, filled left to right from the top. With 5 columns, k =
        // 7 gives column 2, row 1: x is 2.5 slots from the left and y 1.5 slots below the top
        // edge.
        cell->setPosition(slotW * (static_cast<double>(k % cols_) + 0.5),
                          size_.height - slotH * (static_cast<double>(k / cols_) + 0.5));
        cell->setData(items_[i]);
        const engine::Value item = items_[i];
        const std::weak_ptr<PackGrids> weak = weak_from_this();
        cell->getRootWnd()->setTouchEnabled(true);
        cell->getRootWnd()->addTouchEventListener(
            [weak, item](engine::Widget* sender, TouchType type) {
                auto self = weak.lock();
                // call_back_ is read at the touch, so addCallBack also works for cells already
                // made.
                if (self && self->call_back_) self->call_back_(sender, type, item);
            });
        cells_[i] = cell;
    }
}

std::shared_ptr<RolePackView> RolePackView::New(const engine::NodePtr& parent, bool,
                                                const engine::Size& size, int rows, int cols,
                                                int64_t bag_code) {
    auto view = std::make_shared<RolePackView>(size, rows, cols, bag_code);
    if (parent) parent->addChild(view->root_wnd);
    return view;
}

RolePackView::RolePackView(const engine::Size& size, int rows, int cols, int64_t bag_code)
    : bag_code_(bag_code) {
    root_wnd = engine::Layout::create();
    root_wnd->setName("pack_view");
    root_wnd->setContentSize(size);
    // The pages stand inside the view's own box, above the strip left for the page marks, so
    // they take no touch meant for what stands above the view.
    pack_grids = PackGrids::create(
        engine::Size{size.width - kPagesInset.x, size.height - kPagesInset.y}, rows, cols);
    pack_grids->view()->setPosition(kPagesInset.x, kPagesInset.y);
    root_wnd->addChild(pack_grids->view());
}

void RolePackView::setPackByDataWithMark(std::vector<engine::Value> items, int64_t use_code) {
    use_code_ = use_code;
    pack_grids->setData(std::move(items));
}

}  // namespace game
