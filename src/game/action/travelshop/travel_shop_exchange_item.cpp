/*
 * Draws one slot of the merchant's goods grid and carries a touch on it through to a purchase. New
 * builds the frame with its touch handler, setData stores a record in unitD and draws it, and
 * lockMarketState covers the slot until the next table of data uncovers it. Content, sold-out
 * stamp, ribbon and selection frame are created when first needed and then reused, so each redraw
 * has to undo what earlier goods left behind. A purchase takes its price from the controller's
 * current shop record rather than from unitD, and its request goes out only after the player
 * confirms.
 */
#include "game/action/travelshop/travel_shop_exchange_item.h"

#include <optional>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_goods_type.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/money_tool.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;
using TouchType = engine::Widget::TouchEventType;

// The last digit becomes the decimal: 85 gives "8.5折", 80 gives "8折" and 5 gives "0.5折".
std::string TravelShopExchangeItem::discountText(int64_t discount) {
    if (discount % 10 == 0) return std::to_string(discount / 10) + "折";
    return std::to_string(discount / 10) + "." + std::to_string(discount % 10) + "折";
}

// build runs after make_shared because it calls shared_from_this, which throws while no shared_ptr
// owns the object; that rules out calling it from a constructor.
std::shared_ptr<TravelShopExchangeItem> TravelShopExchangeItem::New(ActionCtrl* ctrl) {
    auto item = std::make_shared<TravelShopExchangeItem>();
    item->ctrl = ctrl;
    item->build();
    return item;
}

void TravelShopExchangeItem::build() {
    root = engine::Layout::create();
    root->setName("travel_item");
    root->setContentSize(WIDTH, HEIGHT);
    root->setAnchorPoint({0.5, 0.5});
    root->setTouchEnabled(true);
    root->setBackGroundImage(common::PathTool::getChongzhiRes("cell_bg"));
    common::keepAliveWith(root, shared_from_this());
    // The listener holds the item weakly and locks it at each touch, so a touch that comes after
    // the item is gone does nothing.
    const std::weak_ptr<TravelShopExchangeItem> weak = weak_from_this();
    root->addTouchEventListener([weak](engine::Widget*, TouchType type) {
        const auto self = weak.lock();
        // A press cancelled (the slot given other goods under the finger) picks nothing.
        if (!self || self->isLockState || type == TouchType::CANCELED) return;
        // This runs for the press and the moves as well as the release, so a slot is picked as
        // soon as the finger lands. Only the release goes on to the purchase below.
        if (self->call_back) self->call_back(*self, self->unitD);
        if (type != TouchType::ENDED || !self->unitD.isTable()) return;
        if (self->unitD["rest_time"].toInt() == 0) {
            common::message("此商品已售罄!");
            return;
        }
        self->costAlert();
    });
}

// A value that is no table is stored but draws nothing: the old picture stays, while a touch finds
// no goods to buy.
void TravelShopExchangeItem::setData(const Value& goods) {
    unitD = goods;
    if (goods.isTable()) onDataUpdate();
}

// Redraws the whole slot from unitD and lifts a lock. Nodes are made on the first call with data,
// so a slot that has only ever been locked has no container, cell or labels; the other methods
// test for that.
void TravelShopExchangeItem::onDataUpdate() {
    if (!unitD.isTable()) return;
    if (lockStateCon) lockStateCon->setVisible(false);
    isLockState = false;
    if (!container) {
        auto c = engine::Layout::create();
        c->setName("content");
        c->setContentSize(WIDTH, HEIGHT);
        root->addChild(c);
        container = c;
        cell = common::GoodsItem::New(container);
        cell->getRootWnd()->setName("goods_cell");
        cell->setAnchorPoint(0.5, 0.5);
        cell->setPosition(WIDTH / 2, HEIGHT / 2 + 10);
        lblName =
            common::createLabel2(22, 302, {}, WIDTH / 2, HEIGHT - 20, std::string(), container);
        lblName->setAnchorPoint({0.5, 0.5});
        lblName->setName("name");
        assetsIcon = common::createSprite("", 0, 40, container);
        assetsIcon->setScale(0.35);
        lblScore = common::createLabel2(22, 309, {}, 0, 30, std::string(), container);
        lblScore->setName("price");
        limitLabel = common::createRichLabel(18, 302, {0.5, 0.5}, {WIDTH / 2, 12});
        limitLabel->setName("limit");
        container->addChild(limitLabel);
    }
    container->setVisible(true);
    const int64_t payType = unitD["pay_type"].toInt();
    common::loadSpriteTexture(
        assetsIcon, common::PathTool::getCommonRes(config::EnumsTables::assetKey(payType)));
    const Value& vo = unitD["vo"];
    // Two record shapes meet here. With isGoodsVo set, id and quantity are read through GoodsVo
    // and a quantity that is not given counts as 1; otherwise both come straight from the plain
    // table.
    const bool full = unitD["isGoodsVo"].truthy();
    const common::GoodsVo* goods = full ? common::GoodsVo::of(vo) : nullptr;
    const int64_t bid = goods ? goods->getGoodsAttr("bid").toInt() : vo["bid"].toInt();
    const int64_t count = goods ? goods->getGoodsAttr("quantity").toInt(1) : vo["quantity"].toInt();
    cell->showSmallIcon(Value());
    cell->forgetImages();
    if (shop_view::isAssetCode(bid) && !full) {
        // An asset sold as such: its icon on the frame of its grade, the amount as money.
        cell->setData(Value());
        cell->setItemStatus(true);
        cell->item_icon->setScale(0.7);
        common::loadSpriteTexture(
            cell->item_icon, common::PathTool::getCommonRes(config::EnumsTables::assetKey(bid)));
        cell->setBackgroundRes(common::PathTool::getBgRes(
            "qualitycell" + std::to_string(common::getCostQuality(bid))));
        cell->setNum(Value(count));
        cell->addCallBack(
            [bid](const Value&, common::GoodsItem&) { common::TipsHelp::showAssetsTips(bid); });
    } else {
        // Undoes the 0.7 scale that an asset shown earlier in this same cell leaves on the icon.
        cell->item_icon->setScale(1);
        cell->setData(vo);
        // The id and the shape are copied into the callback, so the tips belong to the goods drawn
        // here even after unitD changes.
        cell->addCallBack([full, bid](const Value& shown, common::GoodsItem&) {
            if (full)
                common::TipsHelp::showGoodsTipsByVo(shown);
            else
                common::TipsHelp::showGoodsTips(bid);
        });
    }
    cell->setSwallowTouches(true);
    // Both branches are needed because the cell is reused: without the removal, goods with no
    // effect would keep the one of the goods before them.
    if (unitD["effect"].toInt() == 1)
        cell->addItemEffect("E60542", true);
    else
        cell->removeItemEffect();
    updateBuyState();
    if (goods && common::CommonGoodsType::isFateStoneGoods(bid)) {
        const auto [name, quality] = FateStoneCalculate::getFullNameByGoodsVo(*goods);
        // Name and colour are kept as members because costAlert puts the same two into its
        // question.
        goodsNameStr = name;
        goodsQuality = config::ConfigColor::qualityColorStr(quality);
        if (const auto c = config::ConfigColor::quality4BColor(quality)) lblName->setTextColor(*c);
    } else {
        const shop_view::GoodsName name = shop_view::goodsName(bid, 309);
        goodsNameStr = name.name;
        goodsQuality = name.colour;
        if (name.colour4) lblName->setTextColor(*name.colour4);
    }
    lblName->setString(goodsNameStr);
    // The total for every portion left: a price of 50 with 3 left shows 150, and sold-out goods
    // show 0. goodsQuote multiplies the same two fields for the question.
    lblScore->setString(std::to_string(unitD["price"].toInt() * unitD["rest_time"].toInt()));
    // The icon as drawn (its picture at its scale), 2 from the total, both centred together.
    const double iconW = base::shownSize(*assetsIcon).width;
    // With an icon 30 wide and a number 100 wide the total is 132. The row then starts at 84 - 66
    // = 18, the icon's centre stands at 33, the number starts at 50 and ends at 150, leaving 18 on
    // both sides.
    const double total = iconW + 2 + lblScore->getContentSize().width;
    assetsIcon->setPosition(WIDTH / 2 - total / 2 + iconW / 2, 40);
    lblScore->setPosition(WIDTH / 2 - total / 2 + iconW + 2, 30);
    // Goods without a discount count as 100, which hides the ribbon; 99 and below show it.
    const int64_t discount = unitD["discount"].toInt(100);
    showMark(discount < 100, discountText(discount));
}

// Redraws just the portions left and the sold-out state, so the view can call it after a purchase
// without redrawing icon and name. The guard covers a slot that has never been drawn.
void TravelShopExchangeItem::updateBuyState() {
    if (!limitLabel || !unitD.isTable()) return;
    const int64_t rest = unitD["rest_time"].toInt();
    limitLabel->setString(common::StringFormat(
        "限购<div fontcolor={0}>{1}</div>份", {Value(common::tranformC3bTostr(310)), Value(rest)}));
    setIsOver(rest == 0);
}

// overIcon exists exactly while the goods count as sold out: the first true creates it and a false
// removes it. Being locked merely hides it.
void TravelShopExchangeItem::setIsOver(bool flag) {
    if (flag && !overIcon) {
        overIcon = common::createSprite(common::PathTool::getTxtRes("sell_finish"), WIDTH / 2,
                                        HEIGHT / 2, root, engine::Vec2{0.5, 0.5}, {}, 5);
        overIcon->setName("sell_finish");
    }
    if (!flag && overIcon) {
        overIcon->removeFromParent();
        overIcon.reset();
    }
    // A lock hid the stamp; goods sold out again show it.
    if (overIcon) overIcon->setVisible(true);
    // Called with either flag, so goods that are back in stock also reset the look of the cell.
    if (cell) common::setChildUnEnabled(flag, cell->getRootWnd());
}

// Covers the slot while the shop is closed. Content and stamp are hidden, not destroyed, and
// isLockState makes the touch listener ignore the slot until onDataUpdate clears it.
void TravelShopExchangeItem::lockMarketState() {
    if (container) container->setVisible(false);
    if (overIcon) overIcon->setVisible(false);
    if (!lockStateCon) {
        auto c = engine::Layout::create();
        c->setName("lock");
        c->setContentSize(WIDTH, HEIGHT);
        // Order 6 puts the cover above the content, which is added without an order, and below the
        // selection frame at 8.
        root->addChild(c, 6);
        common::createSprite(common::PathTool::getCommonRes("arena_lock"), WIDTH / 2, HEIGHT / 2,
                             c);
        common::createLabel2(18, 302, {}, WIDTH / 2 - 45, 30, std::string("闭店补货中"), c);
        lockStateCon = c;
    }
    lockStateCon->setVisible(true);
    showMark(false);
    isLockState = true;
}

// Ribbon and text are created together on the first show. Hiding a ribbon that was never made
// returns early, so past this block both pointers are set.
void TravelShopExchangeItem::showMark(bool show, const std::string& text) {
    if (!mark_icon) {
        if (!show) return;
        mark_icon = common::createSprite(common::PathTool::getCommonRes("bg_label"), 25,
                                         HEIGHT - 25, root, engine::Vec2{0.5, 0.5}, {}, 7);
        mark_icon->setName("mark");
        mark_icon->setRotation(-45);
        // The text turns with the ribbon and stands in its middle.
        const engine::Size ribbon = mark_icon->getContentSize();
        mark_text = common::createLabel2(16, 302, {}, ribbon.width / 2, ribbon.height / 2,
                                         std::string(), mark_icon);
        mark_text->setAnchorPoint({0.5, 0.5});
        mark_text->setName("mark_text");
    }
    mark_icon->setVisible(show);
    mark_text->setString(text);
}

// The frame is made at the first selection; deselecting a slot that was never picked creates
// nothing.
void TravelShopExchangeItem::setSelected(bool flag) {
    if (flag && !select) {
        select = common::createSizedSprite(common::PathTool::getBgRes("bg_32"), {WIDTH, HEIGHT},
                                           WIDTH / 2, HEIGHT / 2);
        root->addChild(select, 8);
        select->setName("select");
    }
    if (select) select->setVisible(flag);
}

namespace {

// What the slot `index` sells now: the total its question shows, and its goods, price, portions
// and the shop's refresh counts; nothing when the shop lists no such slot.
std::optional<PaidRequests::Quote> goodsQuote(const Value& shop, int64_t index) {
    if (!shop.isTable()) return std::nullopt;
    // The slot is found by its own index field, not by its place in the list. The default of -1
    // keeps an entry without an index from passing as slot 0.
    for (const Value& goods : shop["goods_list"].elements()) {
        if (!goods.isTable() || goods["index"].toInt(-1) != index) continue;
        // A slot without a price sells nothing; one the server prices at 0 is sold at 0.
        if (!goods["price"].isNumber()) return std::nullopt;
        const int64_t price = goods["price"].toInt();
        const int64_t portions = goods["rest_time"].toInt();
        // The order of this list matters: costAlert reads the pay type at position 4 and the price
        // at position 5.
        return PaidRequests::Quote{
            price * portions,
            {index, goods["id"].toInt(), goods["item_bid"].toInt(), goods["item_cnt"].toInt(),
             goods["pay_type"].toInt(), price, portions, shop["gold_time"].toInt(),
             shop["item_time"].toInt()}};
    }
    return std::nullopt;
}

}  // namespace

// Asks before buying this slot. The question can outlive the item, so its callbacks hold the
// controller and plain values, and reach the item itself only through a weak pointer.
void TravelShopExchangeItem::costAlert() {
    if (!unitD.isTable() || !ctrl || unitD["index"].isNil()) return;
    ActionCtrl* c = ctrl;
    const int64_t index = unitD["index"].toInt();
    // Reads the shop record anew at each call, so the tap on the question can be held against what
    // the slot sells at that moment.
    const auto now = [c, index] { return goodsQuote(c->getData().getTravelShopInfo(), index); };
    const std::optional<PaidRequests::Quote> shown = now();
    if (!shown || !PaidRequests::canShow(*shown, "the merchant's goods", PaidRequests::Zero::shown))
        return;
    const int64_t payType = shown->goods.at(4);
    const int64_t price = shown->goods.at(5);
    const std::string text = common::StringFormat(
        "是否花费<div fontcolor=#FFFF00> {0}<img src='{1}' scale=0.35 /></div> 购买 <div "
        "fontcolor={2}>{3}</div> ？",
        {Value(shown->price),
         Value(common::PathTool::getCommonRes(config::EnumsTables::assetKey(payType))),
         Value(goodsQuality), Value(goodsNameStr)});
    const std::weak_ptr<TravelShopExchangeItem> weak = weak_from_this();
    common::CommonAlert::showLeftApply(text, std::string("取消"),
                                       PaidRequests::onTap(
                                           *shown, now,
                                           [c, index, payType, price](const PaidRequests::Quote&) {
                                               if (!common::isMoneyIn(payType, Value(price)))
                                                   return;
                                               c->sender12858Paid(index);
                                           },
                                           [weak] {
                                               // Starts over with a fresh quote, so the player sees
                                               // the new terms before anything is paid.
                                               if (const auto self = weak.lock()) self->costAlert();
                                           }),
                                       std::string("购买"), {}, common::CommonAlert::type::rich);
}

}  // namespace game
