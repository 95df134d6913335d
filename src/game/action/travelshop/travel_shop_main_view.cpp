/*
 * Lays out the merchant's shop page and keeps it in step with the controller's shop record: the
 * goods grid, the two refresh buttons with the holdings they draw on, and the point bar with its
 * reward boxes. updateViewInfo redraws all of it from a new record, while updateItemData refreshes
 * one slot after a purchase and then the holdings and points. Slots are created once and reused,
 * so the grid compares old and new goods to decide which pick survives and which press is dropped.
 * Refreshes go through questions that can outlive the view and therefore work on the controller
 * and copied values.
 */
#include "game/action/travelshop/travel_shop_main_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_asset_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "common/train_aptitude_bar.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/action/action_ctrl.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

// What names a slot's goods: its slot and what it sells at what price; the counts left change as
// the player buys and leave the goods the same.
using GoodsKey = std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t>;
// The slot index is part of the key, so equal goods in two slots still count as different.
GoodsKey goodsKey(const Value& goods) {
    return {goods["index"].toInt(),    goods["id"].toInt(),       goods["item_bid"].toInt(),
            goods["item_cnt"].toInt(), goods["pay_type"].toInt(), goods["price"].toInt(),
            goods["discount"].toInt()};
}

// One day's tick per refresh kind, each at its own price: the gold one in the asset, the other
// in refresh items.
constexpr const char* kTishiKey = "TravelShopMainViewTishi";
constexpr const char* kItemTishiKey = "TravelShopMainViewItemTishi";
constexpr double kViewWidth = 1053;
constexpr double kViewHeight = 576;
// The goods page on the right and, above it, the 800 x 92 strip of the point bar.
constexpr double kPageX = 240;
constexpr double kPageY = 5;
constexpr double kStripHeight = 92;
constexpr double kStripY = kPageY + TravelShopMainView::kPageHeight;
constexpr double kBarHeight = 16;
constexpr double kBarX = kPageX + 80;  // the bar's left end
constexpr double kBarY = kStripY + 30;
constexpr double kTipsX = kPageX + TravelShopMainView::kPageWidth - 25;
// The left column: decoration, refresh count, the two refresh buttons.
constexpr double kLeftX = 120;
constexpr double kDecorationY = 450;
constexpr double kCountY = 330;
constexpr double kFresh1Y = 270;
constexpr double kFresh2Y = 190;
// The two "拥有" rows on the left: currency bars of 150 x 34.
constexpr double kAssetWidth = 150;
constexpr double kAssetHeight = 34;
constexpr double kAssetX = 70;
constexpr double kAsset1Y = 130;
constexpr double kAsset2Y = 80;

}  // namespace

// Turns a score into a bar percentage in which every threshold takes an equal share, whatever the
// gaps between them. With thresholds 100 and 300, a score of 200 fills the first half and half of
// the second, giving 75. The equal shares match the even spacing of the boxes in
// updateProgressView, so the bar reaches a box exactly at its score.
double TravelShopMainView::fillPercent(int64_t score, const std::vector<int64_t>& thresholds) {
    if (thresholds.empty()) return 0;
    const double share = 100.0 / static_cast<double>(thresholds.size());
    double fill = 0;
    int64_t prev = 0;
    for (const int64_t t : thresholds) {
        if (score <= t) {
            const int64_t span = t - prev;
            // Equal thresholds in a row, or a first one of 0, give a span of 0; the test avoids
            // dividing by it.
            if (span > 0)
                fill += share * static_cast<double>(score - prev) / static_cast<double>(span);
            return std::clamp(fill, 0.0, 100.0);
        }
        fill += share;
        prev = t;
    }
    return std::clamp(fill, 0.0, 100.0);
}

// Keeps a sliver of the bar from being drawn: 2 hides it, 3 and 4 are drawn as 5, and larger
// values pass unchanged.
std::optional<double> TravelShopMainView::shownValue(double value) {
    if (value < 3) return std::nullopt;
    return std::max(value, 5.0);
}

std::shared_ptr<TravelShopMainView> TravelShopMainView::New(const engine::NodePtr& parent,
                                                            ActionCtrl* ctrl) {
    // build comes after make_shared because its handlers need weak_from_this, which is still empty
    // inside the constructor.
    auto view = std::make_shared<TravelShopMainView>(parent, ctrl);
    common::keepAliveWith(view->root_wnd, view);
    view->build();
    return view;
}

TravelShopMainView::TravelShopMainView(const engine::NodePtr& parent, ActionCtrl* owner)
    : RoleBaseTab(parent, true, {kViewWidth, kViewHeight}, rows, cols), ctrl(owner) {
    root_wnd->setName("travel_shop_view");
    showLRButton(false);
    __page_bg->setVisible(false);
}

// The qualified call names this class's version, the one a destructor would reach in any case
// since virtual calls do not go further down from here.
TravelShopMainView::~TravelShopMainView() {
    TravelShopMainView::DeleteMe();
}

void TravelShopMainView::build() {
    // Panels are added at order -1, behind everything that joins root_wnd without an order of its
    // own.
    const auto panelImage = [this](const std::string& path, double x, double y, engine::Size size,
                                   const char* name) {
        auto image = common::createScale9Sprite(path, x, y);
        image->setAnchorPoint({0, 0});
        image->setContentSize(size);
        image->setName(name);
        root_wnd->addChild(image, -1);
    };
    panelImage(common::PathTool::getBgRes("bg_1"), 0, 0, {kViewWidth, kViewHeight}, "view_bg");
    auto page =
        common::createLayout(root_wnd, kPageX, kPageY, engine::Size{kPageWidth, kPageHeight});
    page->setName("goods_page");
    page->setBackGroundImage(common::PathTool::getBgRes("bg_19"));
    goods_page = page;
    const std::weak_ptr<TravelShopMainView> weak = weak_from_this();
    // The merchant's decoration over the refresh column.
    common::createSprite(common::PathTool::getBgRes("bg_10"), kLeftX, kDecorationY, root_wnd)
        ->setName("decoration");
    count_label = common::createRichLabel(18, 302, {0, 0.5}, {20, kCountY});
    count_label->setName("count_label");
    root_wnd->addChild(count_label);
    // Both refresh buttons share this maker; kind 1 is the refresh priced in an asset and kind 2
    // the one paid with items, as touchFreshBtn reads them.
    const auto fresh = [&](const char* name, const char* image, double y, int kind,
                           int64_t palette) {
        auto btn = common::createButton(root_wnd, "刷 新", kLeftX, y, engine::Size{188, 56},
                                        common::PathTool::getBtnRes(image), 24,
                                        config::ConfigColor::labelColor(palette));
        btn->getRoot()->setName(name);
        shop_view::onEnded(*btn, [weak, kind] {
            if (const auto self = weak.lock()) self->touchFreshBtn(kind);
        });
        return btn;
    };
    fresh_btn1 = fresh("fresh_btn1", "btn1", kFresh1Y, 1, 304);
    fresh_btn2 = fresh("fresh_btn2", "btn2", kFresh2Y, 2, 5);
    // Each "拥有" stands level with its bar, which hangs from its top-left corner.
    for (const auto& [row, y] : {std::pair{1, kAsset1Y}, std::pair{2, kAsset2Y}}) {
        auto own = common::createLabel2(18, 302, {}, 20, y - kAssetHeight / 2, std::string("拥有"),
                                        root_wnd);
        own->setAnchorPoint({0, 0.5});
        own->setName("own_label" + std::to_string(row));
    }
    // These codes are the same fallbacks that onAssetsUpdate uses, so the bars are only replaced
    // when a record names something else.
    makeAssetBar(1, 1);
    makeAssetBar(2, 37);
    panelImage(common::PathTool::getCommonRes("shop_title_bg"), kPageX, kStripY,
               {kPageWidth, kStripHeight}, "point_strip");
    score_label = common::createRichLabel(18, 302, {0, 0.5}, {kPageX + 10, kBarY + 30});
    score_label->setName("score_label");
    root_wnd->addChild(score_label);
    bar = std::make_shared<TrainAptitudeBar>(root_wnd, common::PathTool::getCommonRes("exp_bg"),
                                             engine::Size{kBarWidth, kBarHeight},
                                             engine::Size{kBarWidth - 4, kBarHeight - 4});
    // The bar hangs from its centre: its left end stands where the boxes count from.
    bar->setPosition(kBarX + kBarWidth / 2, kBarY);
    bar->setBarImage(common::PathTool::getCommonRes("exp_pro"));
    bar->getRoot()->setName("point_bar");
    bar->updateExpBar(0, 100);
    auto layer = engine::Layout::create();
    layer->setName("box_layer");
    // Sharing the bar's left end as origin lets boxes, dividers and scores be placed by plain
    // fractions of kBarWidth.
    layer->setPosition(kBarX, kBarY);
    root_wnd->addChild(layer);
    box_layer = layer;
    auto tips = common::CustomButton::New(root_wnd, common::PathTool::getCommonRes("tanhao2"));
    tips->getRoot()->setName("tips_btn");
    tips->setScale(0.8);
    tips->setPosition(kTipsX, kBarY + 30);
    // The handler belongs to the button itself, so it keeps only a weak pointer to the button's
    // root instead of holding it alive.
    const std::weak_ptr<engine::Node> tipsRoot = tips->getRoot()->shared_from_this();
    shop_view::onEnded(*tips, [tipsRoot] {
        const auto button = tipsRoot.lock();
        if (!button) return;
        // The setting may be plain text or a table whose first entry, at 1, is the text.
        const Value t = base::Config::get("MysteryShopConst")["tips"];
        // At the button's lower-left corner on the screen, closing after 10 seconds.
        common::CommonTipsManager::getInstance().showCommonTipsII(
            t.isText() ? t.toText() : t[1].toText(), button->convertToWorldSpace({0, 0}), 18, 10);
    });
}

// Slots count from 1, left to right and then downwards. The width left over by the cells is split
// into cols + 1 equal gaps, so the margins at both edges equal the spaces between columns. Slot
// cols + 1 therefore starts the second row, cell_height + 50 below the first.
engine::Vec2 TravelShopMainView::getPosByIndex(int slot) const {
    const double gap = (kPageWidth - cols * cell_width) / (cols + 1);
    const int column = (slot - 1) % cols;
    const int row = (slot - 1) / cols;
    const double top = kPageHeight / 2 + 25 + cell_height / 2;
    return {gap + cell_width / 2 + column * (gap + cell_width), top - row * (cell_height + 50)};
}

// Redraws everything from the record. A record without a shop_status is taken as 2, which shows
// the slots locked instead of offering goods.
void TravelShopMainView::updateViewInfo() {
    if (!ctrl) return;
    const Value& record = ctrl->getData().getTravelShopInfo();
    if (!record.isTable()) return;
    updateShopInfo(record["shop_status"].toInt(2), record["goods_list"]);
    checkCount(record);
    onAssetsUpdate();
    updateProgressView();
}

// Fills the grid for status 1 and locks every slot otherwise. What was picked and shown must be
// read first, because createPage clears the data of all cells.
void TravelShopMainView::updateShopInfo(int64_t status, const Value& goods) {
    // The goods the player picked stay picked when the list comes again with them in their slot;
    // other goods there (a refresh) leave nothing picked.
    std::optional<GoodsKey> picked;
    if (curCell && curCell->getCellData().isTable()) picked = goodsKey(curCell->getCellData());
    // What each slot showed: a slot given other goods in place drops a finger's press on it.
    std::map<int, GoodsKey> was;
    for (const auto& [slot, cell] : cells_list)
        if (cell && cell->getCellData().isTable()) was[slot] = goodsKey(cell->getCellData());
    // Deselects through setCurCell so that the old frame disappears too; the pick is restored at
    // the end if its goods are still there.
    setCurCell(nullptr);
    pack_array = goods.isTable() ? goods : Value::table();
    // A closed shop counts as one full page, so every slot is drawn with its lock however long the
    // list is.
    const int64_t count = status == 1 ? pack_array.size() : one_page_num;
    pages_num = shop_view::pagesFor(count, one_page_num);
    max_num = static_cast<int>(std::max<int64_t>(count, int64_t{one_page_num} * pages_num));
    createPage(0);
    for (int slot = 1; slot <= one_page_num; ++slot) {
        auto& cell = cells_list[slot];
        if (status == 1) {
            // pack_array counts from 1 like the slots. With 5 goods, slot 5 is the last one filled
            // and those after it are hidden.
            if (slot <= pack_array.size()) {
                cell->root->setVisible(true);
                cell->setData(pack_array[slot]);
            } else {
                cell->root->setVisible(false);
            }
        } else {
            cell->root->setVisible(true);
            cell->lockMarketState();
        }
        const Value& now = cell->getCellData();
        // Applies to slots that had goods before and now have others or none. The cancelled press
        // reaches the cell as CANCELED, which its listener ignores, so a finger put down on the
        // old goods cannot buy the new ones.
        if (const auto it = was.find(slot);
            it != was.end() && (!now.isTable() || goodsKey(now) != it->second))
            engine::cancelPressesUnder(*cell->root);
    }
    // Restores the pick only in an open shop. The key includes the price and the discount, so the
    // same item at a new price is no longer picked.
    if (!picked || status != 1) return;
    for (auto& [slot, cell] : cells_list) {
        const Value& data = cell->getCellData();
        if (cell->root->isVisible() && !cell->isLocked() && data.isTable() &&
            goodsKey(data) == *picked) {
            setCurCell(cell.get());
            break;
        }
    }
}

// Prepares every slot for refilling: it creates those that do not exist yet, and shows and
// deselects the rest. The data is cleared in both cases, so a slot that gets no goods afterwards
// holds none.
void TravelShopMainView::createPage(int) {
    const std::weak_ptr<TravelShopMainView> weak = weak_from_this();
    for (int slot = 1; slot <= one_page_num; ++slot) {
        auto& cell = cells_list[slot];
        if (!cell) {
            cell = TravelShopExchangeItem::New(ctrl);
            cell->root->setName("travel_item_" + std::to_string(slot));
            goods_page->addChild(cell->root);
        } else {
            cell->root->setVisible(true);
            cell->setSelected(false);
        }
        const engine::Vec2 p = getPosByIndex(slot);
        cell->root->setPosition(p.x, p.y);
        cell->clearCellData();
        // Each cell keeps a weak pointer to the view, as the view already owns the cells and a
        // strong one would close a circle.
        cell->addCallBack([weak](TravelShopExchangeItem& c, const Value& data) {
            if (const auto self = weak.lock()) self->clickCallBack(c, data);
        });
    }
}

// Picks the touched slot. It runs on press, move and release alike, which does no harm since
// picking the same cell again changes nothing.
void TravelShopMainView::clickCallBack(TravelShopExchangeItem& cell, const Value& data) {
    if (!data.isTable() || cell.isLocked()) return;
    setCurCell(&cell);
}

// Holds the rule of one selected cell at a time. curCell is a plain pointer into cells_list, so it
// has to be cleared whenever the cells go.
void TravelShopMainView::setCurCell(TravelShopExchangeItem* cell) {
    if (curCell && curCell != cell) curCell->setSelected(false);
    curCell = cell;
    if (cell) cell->setSelected(true);
}

// Follows a purchase: the slot is found by the index in its data, not by its place in the grid.
// Holdings and points are updated even when no slot matches, since a purchase can change both.
void TravelShopMainView::updateItemData(int64_t index) {
    for (auto& [slot, cell] : cells_list) {
        if (cell->getCellData().isTable() && cell->getCellData()["index"].toInt() == index) {
            cell->updateBuyState();
            break;
        }
    }
    onAssetsUpdate();
    updateProgressView();
}

// Writes the prices on the refresh buttons and the refresh count. An asset price of 0 turns the
// first label into the free one, the same case that touchFreshBtn sends without a question.
void TravelShopMainView::checkCount(const Value& record) {
    const int64_t assetCnt = record["asset_cnt"].toInt();
    const int64_t asset = record["asset"].toInt(1);
    if (assetCnt == 0)
        fresh_btn1->setBtnLabel("免费刷新");
    else
        fresh_btn1->setRichText(common::StringFormat(
            "<div fontsize=24 fontcolor={0}>{1}<img src='{2}' scale=0.35 />{3}</div>",
            {Value(common::tranformC3bTostr(304)), Value(assetCnt),
             Value(common::PathTool::getCommonRes(config::EnumsTables::assetKey(asset))),
             Value("刷新")}));
    // A refresh item the tables do not hold (a zero-filled record) shows its count without an
    // icon.
    const int64_t refreshItem = record["item_bid"].toInt(0);
    const std::string icon =
        config::ItemTable::hasRow(refreshItem)
            ? "<img src='" + common::PathTool::getItemResByBid(refreshItem) + "' scale=0.5 /> "
            : std::string();
    if (icon.empty())
        engine::logError("travel shop: refresh item %lld names no item",
                         static_cast<long long>(refreshItem));
    fresh_btn2->setRichText(
        common::StringFormat("<div fontsize=24 fontcolor={0}>{1} {2}{3}</div>",
                             {Value(common::tranformC3bTostr(302)),
                              Value(record["item_cnt"].toInt()), Value(icon), Value("刷新")}));
    count_label->setString(common::StringFormat("刷新次数：<div fontcolor=#00ff00>{0}</div> 次",
                                                {Value(record["gold_time"].toInt())}));
}

void TravelShopMainView::makeAssetBar(int row, int64_t code) {
    auto& bar = row == 1 ? asset1 : asset2;
    // Dropping the pointer would not take the old bar off the window, as root_wnd still holds its
    // node; it is removed before the new one takes its place.
    if (bar && bar->getRoot()) bar->getRoot()->removeFromParent();
    bar = common::CommonAssetItem::New(root_wnd, code, {kAssetWidth, kAssetHeight});
    bar->setPosition({kAssetX, row == 1 ? kAsset1Y : kAsset2Y});
    bar->getRoot()->setName(row == 1 ? "asset_bar1" : "asset_bar2");
    // The bar's own button only opens recharge: the asset row leads to recharge or the
    // shortage view, the item row to the item's sources.
    bar->getAddBtn()->addTouchEventListener([row, code](engine::Button*, auto kind) {
        if (kind != common::CustomButton::TouchType::ENDED) return;
        if (row == 1)
            shop_view::getMoreOf(code);
        else
            shop_view::showTipsWithSources(code);
    });
}

// Shows what the player holds of the two things a refresh can cost. A bar is rebuilt only when the
// record names another asset or item, because its code is fixed when it is made; otherwise just
// the number changes.
void TravelShopMainView::onAssetsUpdate() {
    if (!ctrl) return;
    const Value& record = ctrl->getData().getTravelShopInfo();
    const int64_t asset = record["asset"].toInt(1);
    const int64_t item = record["item_bid"].toInt(37);
    if (!asset1 || asset1->getType() != asset) makeAssetBar(1, asset);
    if (!asset2 || asset2->getType() != item) makeAssetBar(2, item);
    asset1->setValue(Value(shop_view::holding(asset)));
    asset2->setValue(Value(BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(item)));
}

namespace {

// What a gold refresh would cost now: its price, its asset and the refresh count it follows.
PaidRequests::Quote refreshQuote(const Value& record) {
    // The asset stands at position 0, where payRefresh and askRefresh read it. The refresh count
    // is part of the quote, so a refresh made in the meantime makes it a different one even at an
    // equal price.
    return {record["asset_cnt"].toInt(), {record["asset"].toInt(1), record["gold_time"].toInt()}};
}

// A refresh sent without gold (a free one or one paid with items): one waits for its answer,
// as the server prices a second tap on the last free refresh.
void sendUnpriced(ActionCtrl* c, int64_t type) {
    // The type is passed on to the server: 1 for the free refresh, 2 for the one paid with items.
    PaidRequests::getInstance().runFree(12859, [c, type] {
        c->sender12859(type);
        return true;
    });
}

void payRefresh(ActionCtrl* c, const PaidRequests::Quote& quote) {
    // Nothing is sent unless the money check passes for the quoted price.
    if (common::isMoneyIn(quote.goods.at(0), Value(quote.price))) c->sender12859Paid(1);
}

// The question of a gold refresh; its tap pays the price it showed, or asks again with the
// current one when a push changed the price or the refresh count meanwhile.
void askRefresh(ActionCtrl* c, const PaidRequests::Quote& shown) {
    // Builds the current quote at the moment of the tap. It gives nothing when the record is gone
    // or the refresh has become free, and then no new question opens either.
    const auto now = [c]() -> std::optional<PaidRequests::Quote> {
        const Value& record = c->getData().getTravelShopInfo();
        if (!record.isTable()) return std::nullopt;
        PaidRequests::Quote quote = refreshQuote(record);
        if (quote.price <= 0) return std::nullopt;
        return quote;
    };
    // Holds only the controller and the quote function, so a question can be asked anew after the
    // view has closed.
    const auto again = [c, now] {
        if (const auto current = now()) askRefresh(c, *current);
    };
    const int64_t asset = shown.goods.at(0);
    common::CommonAlert::showLeftCheckApply(
        common::StringFormat(
            "是否花费<div fontcolor=#FFFF00>{0}<img src='{1}' scale=0.35 /></div>刷新商品？",
            {Value(shown.price),
             Value(common::PathTool::getCommonRes(config::EnumsTables::assetKey(asset)))}),
        std::string("取消"), {}, std::string("确定"),
        PaidRequests::onTap(
            shown, now, [c](const PaidRequests::Quote& quote) { payRefresh(c, quote); }, again),
        common::CommonAlert::type::rich, {}, kTishiKey, PaidRequests::payment(asset, shown.price));
}

}  // namespace

// Starts a refresh. Kind 1 is sent at once when free, paid at once when today's tick covers the
// price, and asked about otherwise. The other kind follows the same pattern with refresh items and
// its own tick.
void TravelShopMainView::touchFreshBtn(int kind) {
    if (!ctrl) return;
    const Value& record = ctrl->getData().getTravelShopInfo();
    if (!record.isTable()) return;
    ActionCtrl* c = ctrl;
    if (kind == 1) {
        const PaidRequests::Quote shown = refreshQuote(record);
        // A price of 0 or less is a free refresh and skips both the question and the money check.
        if (shown.price <= 0) {
            sendUnpriced(c, 1);
            return;
        }
        if (PaidRequests::silencedToday(kTishiKey,
                                        PaidRequests::payment(shown.goods.at(0), shown.price))) {
            // Ticked today at this price or a higher one: the button shows the price it pays.
            payRefresh(c, shown);
            return;
        }
        askRefresh(c, shown);
        return;
    }
    const int64_t item = record["item_bid"].toInt();
    const int64_t cost = record["item_cnt"].toInt();
    // Captured by value because the question may call it after the view is gone. The stock is
    // counted when it runs, not when the question opens, so items gained or spent in between are
    // taken into account.
    const auto use = [c, item, cost] {
        const shop_view::GoodsName name = shop_view::goodsName(item);
        if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(item) >= cost) {
            sendUnpriced(c, 2);
            return;
        }
        common::message2(common::StringFormat("<div fontcolor={0}>{1}</div>不足！",
                                              {Value(name.colour), Value(name.name)}));
        // With too few items nothing is sent; the player is shown where to get more.
        shop_view::showTipsWithSources(item);
    };
    const common::DayPayment spends = common::DayPayment::ofItem(item, cost);
    // A cost of 0 leaves nothing to confirm, and the stock test inside then passes with any count.
    if (cost <= 0 || PaidRequests::silencedToday(kItemTishiKey, spends)) {
        use();
        return;
    }
    const shop_view::GoodsName name = shop_view::goodsName(item);
    common::CommonAlert::showLeftCheckApply(
        common::StringFormat("是否消耗<div fontcolor={0}>{1}*{2}</div>刷新商品？",
                             {Value(name.colour), Value(name.name), Value(cost)}),
        std::string("取消"), {}, std::string("确定"), [use](common::CommonAlert&) { use(); },
        common::CommonAlert::type::rich, {}, kItemTishiKey, spends);
}

// Redraws score, boxes and bar from the record. Boxes are thrown away and rebuilt each time, so a
// change of status needs no separate update.
void TravelShopMainView::updateProgressView() {
    if (!ctrl) return;
    const Value& record = ctrl->getData().getTravelShopInfo();
    if (!record.isTable()) return;
    std::vector<Value> boxes(record["extra_list"].elements().begin(),
                             record["extra_list"].elements().end());
    // fillPercent walks the thresholds upwards and the boxes are placed by rank, so both need
    // ascending scores. The stable sort keeps boxes of equal score in the order they came.
    std::stable_sort(boxes.begin(), boxes.end(), [](const Value& a, const Value& b) {
        return a["score"].toInt() < b["score"].toInt();
    });
    Value sorted = Value::table();
    for (const Value& b : boxes)
        sorted.append(b);
    record.set("extra_list", sorted);
    const int64_t score = record["my_score"].toInt();
    // The first record only sets the starting value. After that a rise from 120 to 150 floats
    // "+30", while an equal or lower score shows nothing.
    if (preMyScoreVal && score > *preMyScoreVal) showAddLabel(score - *preMyScoreVal);
    preMyScoreVal = score;
    score_label->setString(
        common::StringFormat("累积获得\n<div fontcolor={0}>{1}</div>积分",
                             {Value(common::tranformC3bTostr(310)), Value(score)}));
    // Removes the nodes from the layer, after which the lists must be emptied too, or they would
    // hold on to buttons and labels no longer on screen.
    box_layer->removeAllChildren();
    lineList.clear();
    labelList.clear();
    rewardBtnList.clear();
    fingerEffect.reset();
    std::vector<int64_t> thresholds;
    const double n = static_cast<double>(boxes.size());
    const std::weak_ptr<TravelShopMainView> weak = weak_from_this();
    bool fingered = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Value box = boxes[i];
        thresholds.push_back(box["score"].toInt());
        // With 4 boxes they stand at a quarter, half, three quarters and the full width, each at
        // the end of its share of the bar.
        const double x = kBarWidth * static_cast<double>(i + 1) / n;
        // The last box stands at the bar's end, where no divider is needed.
        if (i + 1 < boxes.size()) {
            auto line = common::createSizedSprite(common::PathTool::getCommonRes("line3"),
                                                  {2, kBarHeight}, x, 0);
            line->setName("divider_" + std::to_string(i + 1));
            box_layer->addChild(line, 1);
            lineList.push_back(line);
        }
        auto label = common::createLabel2(16, 302, {}, x, -20, std::to_string(box["score"].toInt()),
                                          box_layer);
        label->setAnchorPoint({0.5, 0.5});
        label->setName("score_" + std::to_string(i + 1));
        labelList.push_back(label);
        const int64_t status = box["status"].toInt();
        // Status 1 is a reward ready to be claimed, as clickRewardBtnFunc treats it; 2 shows the
        // empty chest and any other value the closed one.
        const char* image = status == 1   ? "fb_baoxiang_kai"
                            : status == 2 ? "fb_baoxiang_kong"
                                          : "fb_baoxiang_guan";
        auto btn = common::CustomButton::New(box_layer, common::PathTool::getCommonRes(image));
        btn->getRoot()->setName("box_" + std::to_string(i + 1));
        btn->setScale(0.8);
        btn->setPosition(x, 30);
        btn->addTouchEventListener(
            [weak, box](engine::Button* b, common::CustomButton::TouchType t) {
                if (t != common::CustomButton::TouchType::ENDED) return;
                if (const auto self = weak.lock())
                    self->clickRewardBtnFunc(box, b ? b->getTouchBeganPosition() : engine::Vec2{});
            });
        rewardBtnList.push_back(btn);
        // Only the lowest box that can be claimed gets the pointing finger, however many are
        // ready.
        if (status == 1 && !fingered) {
            fingered = true;
            auto finger = common::createEffectSpine("E60502", {x, 60}, {0.5, 0.5}, true);
            if (finger) {
                finger->setName("finger");
                box_layer->addChild(finger, 5);
                fingerEffect = finger;
            }
        }
    }
    const double percent = fillPercent(score, thresholds);
    // The first fill is set at once and later ones move. pre_percent is tested here because the
    // call itself overwrites it.
    scrollToBarPercent(percent, pre_percent.has_value());
}

// Moves the bar to a percentage, at once or in steps. pre_percent holds the target and bar_value
// what is drawn, so a new target arriving in mid-movement continues from where the bar stands.
void TravelShopMainView::scrollToBarPercent(double percent, bool animate) {
    const auto show = [this](double v) {
        const auto shown = shownValue(v);
        bar->getRoot()->setVisible(shown.has_value());
        bar->updateExpBar(shown.value_or(0), 100);
    };
    // At most one tick may run, or two targets would pull the bar back and forth; bar_tick is 0
    // while none does.
    if (bar_tick) root_wnd->unschedule(bar_tick);
    bar_tick = 0;
    const bool same = pre_percent && *pre_percent == percent;
    pre_percent = percent;
    if (!animate || same) {
        bar_value = percent;
        is_scrolling = false;
        show(percent);
        return;
    }
    is_scrolling = true;
    const std::weak_ptr<TravelShopMainView> weak = weak_from_this();
    bar_tick = root_wnd->scheduleUpdate([weak, percent, show](double) {
        const auto self = weak.lock();
        if (!self) return;
        // Each frame covers half the remaining way. From 20 to 80 it draws 50, 65, 72.5 and 76.25;
        // the next step, 78.125, is within 2 of the goal, so the bar jumps to 80 and the tick
        // ends. Without that limit the halving would go on in ever smaller steps.
        const double next = self->bar_value + (percent - self->bar_value) / 2;
        if (std::abs(next - percent) <= 2) {
            self->bar_value = percent;
            self->is_scrolling = false;
            show(percent);
            self->root_wnd->unschedule(self->bar_tick);
            self->bar_tick = 0;
            return;
        }
        self->bar_value = next;
        show(next);
    });
}

// Floats the gained points above the bar for 1.2 seconds and then removes the label. It starts
// invisible because the first action fades it in.
void TravelShopMainView::showAddLabel(int64_t points) {
    std::string text = "+";
    text += std::to_string(points);
    auto label =
        common::createLabel2(18, 310, {}, kBarX + kBarWidth / 2, kBarY + 20, text, root_wnd);
    label->setName("add_label");
    label->setOpacity(0);
    // The label owns its action, so the closing step holds it weakly; a strong pointer would tie
    // the two together.
    std::weak_ptr<engine::Node> weak = label;
    label->runAction(
        engine::Sequence::create({engine::FadeIn::create(0.1), engine::MoveBy::create(0.6, {0, 30}),
                                  engine::FadeOut::create(0.5), engine::CallFunc::create([weak] {
                                      if (const auto n = weak.lock()) n->removeFromParent();
                                  })}));
}

// A box with status 1 is claimed by its id; any other one shows its rewards at the touched point.
void TravelShopMainView::clickRewardBtnFunc(const Value& box, engine::Vec2 at) {
    if (!ctrl) return;
    if (box["status"].toInt() == 1) {
        ctrl->sender12860(box["id"].toInt());
        return;
    }
    Value rewards = Value::table();
    for (const Value& g : box["goods_list"].elements()) {
        Value e = Value::table();
        // The tips take their entries under bid and num, so the record's item_bid and item_cnt are
        // copied into new tables and the record stays as it is.
        e.set("bid", g["item_bid"]);
        e.set("num", g["item_cnt"]);
        rewards.append(e);
    }
    common::CommonTipsManager::getInstance().showCrossAwardTips(
        rewards, Value(common::StringFormat("{0}积分奖励", {Value(box["score"].toInt())})), at,
        Value(10));
}

// Takes the view apart, the base class last. The tick stops first, while root_wnd is still there
// to unschedule it, and the second test makes a repeated call pass over it.
void TravelShopMainView::DeleteMe() {
    if (bar_tick && root_wnd) root_wnd->unschedule(bar_tick);
    bar_tick = 0;
    cells_list.clear();
    // The cells it could point to may have gone with the list above, so the plain pointer must not
    // be kept.
    curCell = nullptr;
    rewardBtnList.clear();
    asset1.reset();
    asset2.reset();
    RoleBaseTab::DeleteMe();
}

}  // namespace game
