/*
 * Fills a paged grid with the offers a shop can show and tracks which cell is selected.
 * updateHolidayVo filters the offers into aim_list, settles the page count and calls createPage,
 * which schedules fillCell for the filled positions; filling position 1 selects it, and the
 * selection goes out through click_call_back. Positions run from 1 across the whole list and key
 * both aim_list and item_list, while page indexes run from 0. Delayed fills and cell callbacks
 * hold the page weakly, so one that fires after the page is gone does nothing.
 */
#include "game/action/shop/action_ex_shop_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/award_item.h"
#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/role_base_tab_paging.h"
#include "common/safe_call.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "game/action/shop/shop_view_tool.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

std::shared_ptr<ActionExShopPage> ActionExShopPage::New(const engine::NodePtr& parent,
                                                        const engine::Size& size, Kind kind) {
    auto page = std::make_shared<ActionExShopPage>(parent, size, kind);
    common::keepAliveWith(page->root_wnd, page);
    // bindControls needs shared_from_this, which works only once a shared_ptr owns the page, so it
    // runs here and not in the constructor.
    page->bindControls();
    return page;
}

ActionExShopPage::ActionExShopPage(const engine::NodePtr& parent, const engine::Size& size, Kind k)
    : PagedGridTab(parent, true, size, rows, cols, {cell_width, cell_height}), kind(k) {
    root_wnd->setName("ex_shop_page");
}

ActionExShopPage::~ActionExShopPage() {
    ActionExShopPage::DeleteMe();
}

void ActionExShopPage::bindControls() {
    bindTabPaging(shared_from_this());
}

ActionExShopItemPtr ActionExShopPage::makeCell(const engine::NodePtr& page) const {
    switch (kind) {
        case Kind::Coupon:
            return ActionTreasureShopItem::New(page);
        case Kind::Secret:
            return ActionSkyTreasureShopItem::New(page);
        case Kind::Exchange:
            break;
    }
    return ActionExShopItem::New(page);
}

std::optional<ShopOffer> ActionExShopPage::shownOffer(const Value& offer) const {
    ShopOffer o;
    switch (kind) {
        case Kind::Coupon:
            o = ActionTreasureShopItem::readTreasureOffer(offer);
            break;
        case Kind::Secret:
            o = ActionSkyTreasureShopItem::readSecretOffer(offer);
            break;
        case Kind::Exchange:
            o = ActionExShopItem::readExchangeOffer(offer);
            break;
    }
    if (!o.valid || !common::AwardItem::canShow(o.goodsBid, "shop offer goods") ||
        !common::AwardItem::canShow(o.costBid, "shop offer price"))
        return std::nullopt;
    return o;
}

void ActionExShopPage::updateHolidayVo(const Value& offers, const Value& itemEffectList) {
    if (!engine::isLive(page_view)) return;
    item_effects = shopEffectsOf(itemEffectList);
    // The old mark goes before the cells change; a coupon cell is kept, and would otherwise stay
    // marked with another offer in it.
    if (pre_select_item) pre_select_item->setSelected(false);
    pre_select_item.reset();
    aim_list = Value::table();
    for (const Value& offer : offers.elements())
        if (shownOffer(offer)) aim_list.append(offer);
    const int64_t n = aim_list.size();
    const int newPages = shop_view::pagesFor(n, one_page_num);
    page_view->stopAllActions();
    if (kind == Kind::Coupon) {
        // The coupon shop keeps its cells and pages; only pages past a shorter list go.
        for (int p = builtPages() - 1; p >= newPages; --p)
            removePageByIndex(p);
    } else {
        item_list.clear();
        page_view->removeAllPages();
    }
    pages_num = std::max(newPages, 1);
    cur_page = 1;
    // With 17 offers on three pages this is min(17, 24) = 17, so the last page fills one slot. An
    // empty list still gets a page, with max_num 0.
    max_num = static_cast<int>(std::min<int64_t>(n, int64_t{one_page_num} * pages_num));
    for (int p = 0; p < std::min(pages_num, cur_page + 1); ++p)
        createPage(p);
    checkBtnStatus();
    checkPageVisible();
}

void ActionExShopPage::removePageByIndex(int index) {
    // Index 1 covers positions 9 to 16. The cells leave item_list along with their page, so cellOf
    // can't return one of them afterwards.
    for (int i = index * one_page_num + 1; i <= index * one_page_num + one_page_num; ++i)
        item_list.erase(i);
    RoleBaseTab::removePageByIndex(index);
}

void ActionExShopPage::createPage(int index) {
    if (!engine::isLive(page_view)) return;
    if (builtPages() < index + 1) {
        auto page = engine::Layout::create();
        page->setName("page_" + std::to_string(index + 1));
        page->setContentSize(page_view->getContentSize());
        page->setVisible(false);
        page_view->insertPage(page, index);
    }
    const engine::NodePtr page = page_view->getItem(index);
    const std::weak_ptr<ActionExShopPage> weak = weak_from_this();
    // The floor of 1 keeps the division defined for a rate of 0. At 30 frames a second slot 8
    // waits 16/30, about half a second.
    const double frame = 1.0 / std::max(common::GlobalConstants::getInstance().DEFAULT_FPS, 1);
    for (int slot = 1; slot <= one_page_num; ++slot) {
        const int n = index * one_page_num + slot;
        // Positions past the end hide a cell kept from a longer list: with ten offers, page index
        // 1 fills 9 and 10 and hides what stands at 11 to 16.
        if (n > max_num) {
            const auto found = item_list.find(n);
            if (found != item_list.end() && found->second) {
                found->second->setVisible(false);
                found->second->setSelected(false);
            }
            continue;
        }
        // The cells appear one by one, two frames apart.
        common::delayRun(page, slot * 2 * frame, [weak, index, slot] {
            if (const auto self = weak.lock()) self->fillCell(index, slot);
        });
    }
}

void ActionExShopPage::fillCell(int index, int slot) {
    // The list may have been rebuilt since this fill was scheduled, so page and position are
    // checked again.
    if (!engine::isLive(page_view) || index >= builtPages()) return;
    const int n = index * one_page_num + slot;
    if (n > max_num) return;
    auto& cell = item_list[n];
    if (!cell) {
        cell = makeCell(page_view->getItem(index));
        cell->getRoot()->setName("offer_" + std::to_string(n));
    }
    cell->setVisible(true);
    cell->setPosition(getPosByIndex(slot));
    const std::weak_ptr<ActionExShopPage> weak = weak_from_this();
    cell->addCallBack([weak](ActionExShopItem& c, const Value&) {
        if (const auto self = weak.lock()) self->selectItem(c);
    });
    if (n <= aim_list.size()) cell->setDataVo(aim_list[n], &item_effects);
    // Comes after setDataVo, because the selection passes on the offer the cell holds.
    if (n == 1) selectItem(*cell);
}

void ActionExShopPage::selectItem(ActionExShopItem& cell) {
    const ActionExShopItemPtr self = cell.shared_from_this();
    // Selecting the same cell again skips the unmarking but still runs the callback;
    // updateHolidayAim relies on that to pass on a renewed offer.
    if (pre_select_item && pre_select_item != self) pre_select_item->setSelected(false);
    pre_select_item = self;
    cell.setSelected(true);
    if (click_call_back) click_call_back(cell, cell.getHolidayVo());
}

ActionExShopItemPtr ActionExShopPage::cellOf(int64_t aim) const {
    // A cell not yet given an offer has aim 0; the table check keeps it from matching a key of 0.
    for (const auto& [n, cell] : item_list)
        if (cell && cell->getAim() == aim && cell->getHolidayVo().isTable()) return cell;
    return nullptr;
}

void ActionExShopPage::updateHolidayAim(int64_t aim, const Value& offer) {
    const ActionExShopItemPtr cell = cellOf(aim);
    // An offer that can't be shown leaves the cell with the one it had.
    if (!cell || !shownOffer(offer)) return;
    cell->setDataVo(offer);
    if (cell == pre_select_item) selectItem(*cell);
}

void ActionExShopPage::flyToBackPack(int64_t aim) {
    if (const ActionExShopItemPtr cell = cellOf(aim)) cell->flyToBackPack();
}

void ActionExShopPage::DeleteMe() {
    if (page_view) page_view->addEventListener(engine::PageView::PageViewCallback{});
    pre_select_item.reset();
    item_list.clear();
    click_call_back = nullptr;
    RoleBaseTab::DeleteMe();
}

}  // namespace game
