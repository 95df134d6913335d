#include "game/cash/view/cash_shop_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/node_utils.h"
#include "common/role_base_tab_paging.h"
#include "common/safe_call.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/cash/cash_const.h"

namespace game {

namespace {

using TouchType = engine::Widget::TouchEventType;

}  // namespace

std::shared_ptr<CashShopPage> CashShopPage::New(const engine::NodePtr& parent, bool clip,
                                                const engine::Size& size) {
    auto page = std::make_shared<CashShopPage>(parent, clip, size);
    common::keepAliveWith(page->root_wnd, page);
    page->bindControls();
    return page;
}

CashShopPage::CashShopPage(const engine::NodePtr& parent, bool clip, const engine::Size& size)
    : PagedGridTab(parent, clip, size, rows, cols, {cell_width, cell_height}) {
    root_wnd->setName("cash_shop_page");
}

CashShopPage::~CashShopPage() {
    CashShopPage::DeleteMe();
}

void CashShopPage::bindControls() {
    bindTabPaging(shared_from_this());
}

void CashShopPage::setDataVo(std::optional<int64_t> selectBid, std::optional<int64_t> keepGoodsId) {
    if (!engine::isLive(page_view)) return;
    if (pre_select_item) pre_select_item->setSelected(false);
    pre_select_item.reset();

    cash_array.clear();
    for (const auto& g : ShopModel::getInstance().getExChangeList(CashShopType))
        if (g) cash_array.push_back(g);
    const int count = static_cast<int>(cash_array.size());

    select_item_bid = {selectBid ? Pending::Kind::Bid : Pending::Kind::First,
                       selectBid.value_or(0)};
    int start = 0;  // position from 1 of the goods to select; 0 when none
    for (int i = 0; keepGoodsId && i < count; ++i)
        if (cash_array[i]->id == *keepGoodsId) start = i + 1;
    if (start) {
        select_item_bid = {Pending::Kind::Goods, *keepGoodsId};
    } else if (selectBid) {
        for (int i = 0; i < count && !start; ++i)
            if (cash_array[i]->bid == *selectBid) start = i + 1;
    }

    pages_num = std::max((count - 1) / one_page_num + 1, 1);
    cur_page = start ? (start - 1) / one_page_num + 1 : 1;
    max_num = std::min(count, one_page_num * pages_num);

    for (auto& [n, cell] : item_list)
        if (cell) cell->setSelected(false);
    item_list.clear();
    page_view->removeAllPages();
    for (int p = 0; p < std::min(pages_num, cur_page + 1); ++p)
        createPage(p);

    const std::weak_ptr<CashShopPage> weak = weak_from_this();
    common::delayRun(page_view, kScrollDelay, [weak] {
        const auto self = weak.lock();
        if (!self || !engine::isLive(self->page_view)) return;
        common::doScrollToPage(self->page_view, self->cur_page - 1);
        self->checkBtnStatus();
        self->checkPageVisible();
    });
}

void CashShopPage::createPage(int index) {
    if (!engine::isLive(page_view)) return;
    if (static_cast<int>(page_view->getPages().size()) < index + 1) {
        auto page = engine::Layout::create();
        page->setName("page_" + std::to_string(index + 1));
        page->setContentSize(page_view->getContentSize());
        page->setVisible(false);
        page_view->insertPage(page, index);
    }
    const engine::NodePtr page = page_view->getItem(index);
    const std::weak_ptr<CashShopPage> weak = weak_from_this();
    for (int slot = 1; slot <= one_page_num; ++slot) {
        const int n = index * one_page_num + slot;
        auto found = item_list.find(n);
        if (n > max_num) {
            if (found != item_list.end() && found->second) {
                found->second->setVisible(false);
                found->second->setSelected(false);
            }
            continue;
        }
        CashShopItemPtr& cell = item_list[n];
        if (!cell) {
            cell = CashShopItem::New(page);
            cell->getRoot()->setName("cash_item_" + std::to_string(n));
        }
        cell->setVisible(true);
        cell->setPosition(getPosByIndex(slot));
        cell->addCallBack([weak](CashShopItem& c) {
            if (const auto self = weak.lock()) self->selectItem(c);
        });
        const ExchangeGoodsPtr& goods = cash_array[n - 1];
        cell->setDataVo(goods);
        const Pending want = select_item_bid;
        const bool pick = (want.kind == Pending::Kind::First && n == 1) ||
                          (want.kind == Pending::Kind::Bid && goods->bid == want.value) ||
                          (want.kind == Pending::Kind::Goods && goods->id == want.value);
        if (pick) {
            select_item_bid = {};
            selectItem(*cell);
        }
    }
}

void CashShopPage::selectItem(CashShopItem& cell) {
    const CashShopItemPtr self = cell.shared_from_this();
    if (pre_select_item && pre_select_item != self) pre_select_item->setSelected(false);
    pre_select_item = self;
    cell.setSelected(true);
    if (click_call_back) click_call_back(cell, cell.getShopVo());
}

void CashShopPage::updateGoodsState(int64_t goodsId, const ExchangeGoodsPtr& goods) {
    if (!goods) return;
    // A page built later fills from the list: it shows the goods as renewed too.
    for (auto& g : cash_array) {
        if (g && g->id == goodsId) {
            g = goods;
            break;
        }
    }
    for (auto& [n, cell] : item_list) {
        if (cell && cell->getItemId() == goodsId) {
            cell->setDataVo(goods);
            return;
        }
    }
}

void CashShopPage::DeleteMe() {
    if (page_view) page_view->addEventListener(engine::PageView::PageViewCallback{});
    pre_select_item.reset();
    item_list.clear();
    click_call_back = nullptr;
    RoleBaseTab::DeleteMe();
}

}  // namespace game
