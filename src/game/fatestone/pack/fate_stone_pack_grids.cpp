/*
 * Shows a list of stones as a paged grid and makes pages one ahead of the current one. setData
 * starts a listing on page 1, createPageItem fills a page at once or cell by cell over time, and
 * fillCell builds or refreshes a single cell. Swipes come in through pageViewTurning and direct
 * jumps through turnToPage; both use onPageChanged and then checkPageVisible. In refining mode a
 * tap toggles a selection kept by item id and reports it. Cell numbers n count from 1 across all
 * pages, while i counts from 1 within a page.
 */
#include "game/fatestone/pack/fate_stone_pack_grids.h"

#include <algorithm>

#include "base/feature_links.h"
#include "common/error_handling.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/safe_call.h"
#include "engine/widgets/page_view.h"
#include "game/backpack/back_pack_const.h"

namespace game {

using common::GoodsVo;
using engine::Value;
namespace Use_Code = BackPackConst::Use_Code;

namespace {

// While the guide asks for it, createPageItem fills its cells immediately, so they exist as soon
// as it returns.
bool guideWantsCellsNow() {
    return base::FeatureLinks::call("GuiderCtrl.isPackGridDelay").truthy();
}

}  // namespace

std::shared_ptr<FateStonePackGrids> FateStonePackGrids::New(const engine::NodePtr& parent,
                                                            int64_t capacity, int rows, int cols,
                                                            int64_t bagCode, double scale,
                                                            int64_t useCode, int64_t openNum) {
    auto grids = std::make_shared<FateStonePackGrids>(capacity, rows, cols, bagCode, scale, useCode,
                                                      openNum);
    // Sizes use the grid's own scale and not the parameter, because the constructor replaces a
    // scale of 0 or less with 1.
    const double w = cols * kCellSize * grids->scale;
    const double h = rows * kCellSize * grids->scale;
    grids->root = common::createLayout(parent, 0, 0, engine::Size{w, h});
    grids->page_view = engine::PageView::create();
    grids->page_view->setName("pack_pages");
    grids->page_view->setContentSize(engine::Size{w, h});
    // A short swipe turns: the grid is narrow.
    grids->page_view->setCustomScrollThreshold(w / 8);
    grids->root->addChild(grids->page_view);
    // The grid holds the page view, which holds this listener; a shared pointer captured here
    // would form a cycle and keep both alive.
    const std::weak_ptr<FateStonePackGrids> weak = grids;
    grids->page_view->addEventListener([weak](engine::PageView*, engine::PageView::EventType t) {
        const auto self = weak.lock();
        if (!self || t != engine::PageView::EventType::TURNING) return;
        common::runMethod({self, {}}, "FateStonePackGrids.pageViewTurning",
                          [self] { self->pageViewTurning(); });
    });
    return grids;
}

FateStonePackGrids::FateStonePackGrids(int64_t capacity, int r, int c, int64_t bagCode, double s,
                                       int64_t useCode, int64_t openNum)
    : use_code(useCode),
      bag_code(bagCode),
      max_num(std::max<int64_t>(capacity, 0)),
      open_num(std::max<int64_t>(openNum, 0)),
      rows(std::max(r, 1)),
      cols(std::max(c, 1)),
      one_page_num(static_cast<int64_t>(rows) * cols),
      scale(s > 0 ? s : 1) {
    // Counting at least one cell gives an empty grid one page. The division rounds up: with 20
    // cells a page, 40 cells give 39 / 20 + 1 = 2 pages and 41 give 3. Rows and columns are raised
    // to at least 1 above because their product is the divisor.
    const int64_t cells = std::max<int64_t>(std::max(max_num, open_num), 1);
    pages_num = static_cast<int>((cells - 1) / one_page_num + 1);
}

void FateStonePackGrids::setPosition(double x, double y) {
    if (root) root->setPosition({x, y});
}

engine::Vec2 FateStonePackGrids::getPosByIndex(int i) const {
    // Cells are anchored at their top left corner, so y is a cell's upper edge and the first row
    // lies at rows * step. With 4 rows and 5 columns, i = 7 gives k = 6, which is column 1, row 1,
    // at (1 * step, 3 * step).
    const int k = std::max(i, 1) - 1;
    const double step = kCellSize * scale;
    return {(k % cols) * step, (rows - k / cols) * step};
}

FateStonePackGrids::CellPtr FateStonePackGrids::cellAt(int64_t n) const {
    const auto it = cells_list.find(n);
    return it == cells_list.end() ? nullptr : it->second;
}

bool FateStonePackGrids::isLocked(int64_t n) const {
    const auto it = locked_.find(n);
    return it != locked_.end() && it->second;
}

void FateStonePackGrids::report() {
    if (_addFlyUpCallBack_) _addFlyUpCallBack_(selectFateStoneList);
}

void FateStonePackGrids::setData(std::vector<common::GoodsVoPtr> list, bool isRole,
                                 const Value& roleVo) {
    // A selection belongs to the listing it was made in, so it is emptied and the listener told
    // before the new stones come in.
    if (use_code == Use_Code::IN_FATESTONE_REFINING) {
        selectFateStoneList.clear();
        report();
    }
    is_role = isRole;
    role_vo = roleVo;
    pack_data = std::move(list);
    // Delayed fills carry the generation they were scheduled in, so those still waiting for the
    // former listing now do nothing.
    ++generation_;
    // Pages past the second are made again when reached, so none shows an older listing.
    while (pages.size() > 2) {
        // The number of the last page's first cell: with 4 pages of 20, that is 3 * 20 + 1 = 61,
        // and cells 61 to 80 are forgotten.
        const int64_t first = static_cast<int64_t>(pages.size() - 1) * one_page_num + 1;
        for (int64_t n = first; n < first + one_page_num; ++n) {
            cells_list.erase(n);
            locked_.erase(n);
        }
        if (page_view) page_view->removePage(pages.back().get());
        pages.pop_back();
    }
    // The page is set directly, without onPageChanged, so the first two pages are filled and the
    // turn callback is called by hand below.
    cur_page = 1;
    createPageItem(0);
    if (pages_num > 1) createPageItem(1);
    if (page_view && !pages.empty()) page_view->setCurrentPageIndex(0);
    if (turn_call_back) turn_call_back(cur_page, pages_num);
    checkPageVisible();
}

void FateStonePackGrids::createPageItem(int pageIndex) {
    if (!root || pageIndex < 0 || pageIndex >= pages_num) return;
    // Pages are added strictly in order, with any missing ones before the wanted page, so that an
    // index in pages matches the one in page_view.
    while (static_cast<int>(pages.size()) <= pageIndex) {
        auto page = engine::Layout::create();
        page->setContentSize(root->getContentSize());
        page->setVisible(false);
        page->setCascadeOpacityEnabled(true);
        if (page_view) page_view->insertPage(page, static_cast<int>(pages.size()));
        pages.push_back(page);
    }
    const engine::LayoutPtr page = pages[pageIndex];
    const bool now = guideWantsCellsNow();
    const int64_t gen = generation_;
    const std::weak_ptr<FateStonePackGrids> weak = weak_from_this();
    for (int i = 1; i <= one_page_num; ++i) {
        const int64_t n = pageIndex * one_page_num + i;
        if (now) {
            fillCell(n, i, page);
            continue;
        }
        // Each cell waits one kFrame longer than the one before, which spreads the cost of
        // building a page: cell 1 runs after 1 * kFrame, cell 20 after 20 * kFrame.
        common::delayRun(page, i * kFrame, [weak, n, i, gen, page] {
            const auto self = weak.lock();
            if (self && self->generation_ == gen) self->fillCell(n, i, page);
        });
    }
}

// Fills cell n according to its range. With max_num 20 and open_num 30, cells 1 to 20 take a stone
// or stay empty, 21 to 30 show a lock, and no cell is made beyond 30. An open_num of 0 leaves
// max_num as the limit.
void FateStonePackGrids::fillCell(int64_t n, int i, const engine::LayoutPtr& page) {
    const int64_t limit = open_num > 0 ? open_num : max_num;
    CellPtr cell = cellAt(n);
    if (n <= limit) {
        if (!cell) {
            cell = common::GoodsItem::New(page);
            cell->setScale(scale);
            cell->setAnchorPoint(0, 1);
            // A swipe that starts on a stone turns the page, and taps nothing.
            if (cell->getRootWnd()) cell->getRootWnd()->setPropagateTouchEvents(true);
            if (use_code == Use_Code::IN_FATESTONE_REFINING)
                cell->setSelectIcon(common::PathTool::getCommonRes("finish"));
            cells_list[n] = cell;
        }
        const engine::Vec2 p = getPosByIndex(i);
        cell->setPosition(p.x, p.y);
        // An existing cell is reused, so its old stone, selection and lock mark are cleared before
        // it gets new content.
        cell->setData(Value());
        cell->setSelected(false);
        cell->showMark(false);
        locked_[n] = false;
    }
    if (!cell) return;
    const std::weak_ptr<FateStonePackGrids> weak = weak_from_this();
    if (n <= max_num) {
        common::GoodsVoPtr vo;
        if (n <= static_cast<int64_t>(pack_data.size())) vo = pack_data[n - 1];
        // A record without a positive id and bid counts as an empty cell, and its callback then
        // carries a null stone.
        if (vo && vo->id > 0 && vo->bid > 0) {
            cell->setData(GoodsVo::wrap(vo));
            if (use_code == Use_Code::IN_FATESTONE_REFINING) {
                // A selected stone may land in another cell on a refill, so the mark is restored
                // by item id and the stored figures are read again from the record.
                const auto it = selectFateStoneList.find(vo->id);
                if (it != selectFateStoneList.end()) {
                    cell->setSelected(true);
                    it->second = {vo->bid, vo->quantity,
                                  vo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality),
                                  vo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev)};
                }
            }
        } else {
            vo.reset();
        }
        // The cell keeps this callback, so holding itself strongly in it would stop the cell from
        // ever being released.
        const std::weak_ptr<common::GoodsItem> weakCell = cell;
        cell->addCallBack([weak, weakCell, vo](const Value&, common::GoodsItem&) {
            const auto self = weak.lock();
            if (self) self->clickCallBack(vo, weakCell.lock());
        });
    } else if (n <= open_num) {
        cell->showMark(true, "lock");
        locked_[n] = true;
        const std::weak_ptr<common::GoodsItem> weakCell = cell;
        cell->addCallBack([weak, weakCell](const Value&, common::GoodsItem&) {
            if (const auto self = weak.lock()) self->clickCallBack(nullptr, weakCell.lock());
        });
    }
}

// Outside refining mode a tap just passes the stone on. In refining mode call_back runs only when
// a stone becomes selected, while report runs for both selecting and deselecting.
void FateStonePackGrids::clickCallBack(const common::GoodsVoPtr& vo, const CellPtr& cell) {
    if (!cell) return;
    if (use_code != Use_Code::IN_FATESTONE_REFINING) {
        if (call_back && vo) call_back(vo, cell);
        return;
    }
    // A locked or empty cell takes no selection.
    if (!vo || cell->getGoodsVo().isNil()) return;
    cell->setSelected(!cell->getSelected());
    if (cell->getSelected()) {
        selectFateStoneList[vo->id] = {vo->bid, vo->quantity,
                                       vo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality),
                                       vo->getAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev)};
        if (call_back) call_back(vo, cell);
    } else {
        selectFateStoneList.erase(vo->id);
    }
    report();
}

void FateStonePackGrids::turnToPage(int page) {
    page = std::clamp(page, 1, pages_num);
    if (page != cur_page) {
        // Updated before the page view moves, so a turning event caused by that move finds the
        // page unchanged and does not run onPageChanged a second time.
        cur_page = page;
        onPageChanged();
        if (page_view && static_cast<int>(pages.size()) >= cur_page)
            page_view->setCurrentPageIndex(cur_page - 1);
    }
    checkPageVisible();
}

void FateStonePackGrids::scrollToPage(int page) {
    // A page out of range is refused here, whereas turnToPage clamps it. When the view scrolls,
    // cur_page stays as it is until pageViewTurning sees the new page.
    if (page < 1 || page > pages_num || page == cur_page) return;
    // Pages are made one ahead, so a neighbour is there to scroll to.
    if (page_view && page <= static_cast<int>(pages.size()))
        page_view->scrollToPage(page - 1);
    else
        turnToPage(page);
}

void FateStonePackGrids::pageViewTurning() {
    if (!page_view) return;
    // The page view counts from 0 and cur_page from 1.
    const int shown = page_view->getCurrentPageIndex() + 1;
    if (shown != cur_page && shown >= 1 && shown <= pages_num) {
        cur_page = shown;
        onPageChanged();
    }
    checkPageVisible();
}

void FateStonePackGrids::onPageChanged() {
    if (static_cast<int>(pages.size()) < cur_page) createPageItem(cur_page - 1);
    // If a later page already exists, only the current one is refilled; otherwise the next one is
    // made. Reaching page 2 of 5 with two pages made creates page 3, and going back to page 1 then
    // refills page 1.
    if (static_cast<int>(pages.size()) > cur_page)
        createPageItem(cur_page - 1);
    else if (cur_page + 1 <= pages_num)
        createPageItem(cur_page);
    if (turn_call_back) turn_call_back(cur_page, pages_num);
}

void FateStonePackGrids::checkPageVisible() {
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->setVisible(static_cast<int>(i) + 1 == cur_page);
}

void FateStonePackGrids::addPackData(const common::GoodsVoPtr& vo) {
    if (!vo) return;
    pack_data.push_back(vo);
    const int64_t n = static_cast<int64_t>(pack_data.size());
    const int64_t pageIndex = (n - 1) / one_page_num;
    // With 20 cells a page, stone 21 has page index 1 and position 1 there. If its page is not
    // made yet nothing is drawn now, as fillCell reads pack_data when that page is created.
    if (pageIndex < static_cast<int64_t>(pages.size()))
        fillCell(n, static_cast<int>((n - 1) % one_page_num + 1), pages[pageIndex]);
}

void FateStonePackGrids::deletePackData(int64_t itemId) {
    const auto it = std::find_if(pack_data.begin(), pack_data.end(),
                                 [itemId](const auto& vo) { return vo && vo->id == itemId; });
    if (it == pack_data.end()) return;
    pack_data.erase(it);
    // Only the deleted stone loses its selection; the others keep theirs and are marked again in
    // their new cells by the refill below.
    selectFateStoneList.erase(itemId);
    // The stones after it move up one cell.
    for (size_t p = 0; p < pages.size(); ++p)
        for (int i = 1; i <= one_page_num; ++i)
            fillCell(static_cast<int64_t>(p) * one_page_num + i, i, pages[p]);
}

// Records the kind, world position and cell of the selected stones on the current page only; page
// 2 of a 4 by 5 grid covers cells 21 to 40. Stones selected on other pages are left out.
void FateStonePackGrids::getFlyItemToTargetPos() {
    flyItemTargetList.clear();
    const int64_t first = static_cast<int64_t>(cur_page - 1) * rows * cols + 1;
    const int64_t last = static_cast<int64_t>(rows) * cols * cur_page;
    for (int64_t n = first; n <= last; ++n) {
        const CellPtr cell = cellAt(n);
        if (!cell || isLocked(n) || cell->getGoodsVo().isNil() || !cell->getSelected()) continue;
        const auto& node = cell->getRootWnd();
        // The centre is converted to world space so that the target does not depend on where the
        // grid sits.
        const engine::Vec2 pos =
            node ? node->convertToWorldSpace(
                       {node->getContentSize().width / 2, node->getContentSize().height / 2})
                 : engine::Vec2{};
        flyItemTargetList.push_back({cell->getGoodsBid(), pos, cell});
    }
}

void FateStonePackGrids::DeleteMe() {
    // Stops fills that are still waiting, even if another owner keeps the grid object alive after
    // this call.
    ++generation_;
    for (auto& [n, cell] : cells_list)
        if (cell) cell->DeleteMe();
    cells_list.clear();
    locked_.clear();
    pages.clear();
    if (root) root->removeFromParent();
    root.reset();
    page_view.reset();
    // The callbacks are dropped as well, since whatever they captured would otherwise live as long
    // as this object.
    call_back = nullptr;
    turn_call_back = nullptr;
    _addFlyUpCallBack_ = nullptr;
}

}  // namespace game
