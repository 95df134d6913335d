/*
 * Runs a confirmation dialog for buying shares in a treasure round, with an optional discount
 * coupon. The setup step fills a drop-down from configured coupons the player holds, and each
 * selection redraws the price sentence and stores a quote of exactly what that sentence promises.
 * Pressing confirm checks the coupon, takes a fresh quote from the controller's current data and
 * sends the purchase only if it equals the stored one. A mismatch redraws the dialog instead of
 * buying, so the player has to confirm again.
 */
#include "game/action/treasure/action_treasure_buy_alert.h"

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/custom_combox.h"
#include "common/dungeon_ui_common.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/action/action_ctrl.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

using engine::Value;

namespace {

// The asset code that confirm() passes to the balance check.
constexpr int64_t kGold = 1;
constexpr double kComboxListDrop = 2;
constexpr double kComboxArrowIn = 10;

}  // namespace

// Reads the configuration on each call and keeps nothing between calls. An entry counts only if it
// is a table with at least three values, which are read from index 1; anything shorter is dropped.
std::vector<ActionTreasureBuyAlert::Coupon> ActionTreasureBuyAlert::couponList() {
    std::vector<Coupon> out;
    const Value list = base::Config::get("CrowdLotteryConstant")["discount_list"];
    for (const Value& e : list.elements())
        if (e.isTable() && e.size() >= 3) out.push_back({e[1].toInt(), e[2].toInt(), e[3].toInt()});
    return out;
}

// The shared pointer has to exist before open(), because building the window calls
// shared_from_this(). initParam() comes last because it fills the label and drop-down that
// createRootWnd() makes.
std::shared_ptr<ActionTreasureBuyAlert> ActionTreasureBuyAlert::show(ActionCtrl* ctrl,
                                                                     const ActionTreasureVoPtr& vo,
                                                                     int64_t shares) {
    auto alert = std::make_shared<ActionTreasureBuyAlert>();
    alert->ctrl = ctrl;
    alert->open();
    alert->initParam(vo, shares);
    return alert;
}

ActionTreasureBuyAlert::ActionTreasureBuyAlert() {
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActionTreasureBuyAlert::~ActionTreasureBuyAlert() {
    if (close_evt) services::GlobalEvent::getInstance().UnBind(close_evt);
}

void ActionTreasureBuyAlert::createRootWnd() {
    auto root = dungeon_ui::createDimRoot("treasure_buy_alert");
    root_wnd = root;
    common::keepAliveWith(root, shared_from_this());
    auto panel = dungeon_ui::createCentrePanel(root, WIDTH, HEIGHT, "panel");
    // The handlers below capture this weak pointer, so none of them owns the dialog, and one that
    // fires after its destruction does nothing.
    const std::weak_ptr<ActionTreasureBuyAlert> weak = weak_from_this();
    const auto closer = [weak] {
        if (const auto self = weak.lock()) self->close();
    };
    shop_view::onEnded(*root, closer);
    auto close_btn = common::CustomButton::New(panel, common::PathTool::getBtnRes("btn_close"));
    close_btn->getRoot()->setName("close_btn");
    close_btn->setPosition(WIDTH - 20, HEIGHT - 20);
    shop_view::onEnded(*close_btn, closer);

    desc = common::createRichLabel(22, 302, {0.5, 1}, {WIDTH / 2, HEIGHT - 50}, 4, 0, 364);
    desc->setName("desc");
    panel->addChild(desc);
    combox = common::CustomCombox::New(
        panel, common::CustomComboxDirection::BOTTOM, engine::Size{260, 40},
        common::PathTool::getBgRes("combox_bg1"), common::PathTool::getBgRes("combox_btn1"),
        common::PathTool::getBgRes("common_combox_bg1"));
    // The dialog draws the arrow a little inside the box's end.
    if (combox->combox_right)
        combox->combox_right->setPositionX(combox->combox_right->getPositionX() - kComboxArrowIn);
    combox->getRoot()->setName("combox");
    combox->setSelectedBg(common::PathTool::getBgRes("cell_select2"));
    // By its bottom-left corner: the 260-wide box is centred in the dialog.
    combox->setAnchorPoint(0, 0);
    combox->setPosition(WIDTH / 2 - 130, 110);
    combox->addCallBack([weak](int index) {
        if (const auto self = weak.lock()) self->changeComboxIndex(index);
    });
    auto ok = common::createButton(panel, "确定", WIDTH / 2, 45, engine::Size{148, 56},
                                   common::PathTool::getBtnRes("btn1"), 24);
    ok->getRoot()->setName("confirm_btn");
    shop_view::onEnded(*ok, [weak] {
        if (const auto self = weak.lock()) self->confirm();
    });
    // This handler sits in a global event service that outlives the dialog, so the handle is kept
    // for closeCallback() or the destructor to unbind.
    close_evt = services::GlobalEvent::getInstance().Bind(common::CommonBackground::CloseOtherPanel,
                                                          [weak](const auto&) {
                                                              if (const auto self = weak.lock())
                                                                  self->close();
                                                          });
}

void ActionTreasureBuyAlert::closeCallback() {
    if (close_evt) services::GlobalEvent::getInstance().UnBind(close_evt);
    // Zero marks the handle as released, so the destructor does not unbind it a second time.
    close_evt = 0;
}

// Sets the round and share count, then rebuilds the choices from the coupons in the backpack.
// entries and labels run in parallel: position n of one describes position n of the other.
void ActionTreasureBuyAlert::initParam(const ActionTreasureVoPtr& vo, int64_t shares) {
    treasureVo = vo;
    buy_cnt = shares;
    use_item_bid = 0;
    entries.clear();
    Value list = Value::table();
    std::vector<std::string> labels;
    for (const Coupon& c : couponList()) {
        // Coupons the player does not hold are left out, so positions in entries do not match
        // positions in couponList().
        if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(c.bid) <= 0) continue;
        entries.push_back(c.bid);
        labels.push_back(shop_view::goodsName(c.bid).name);
    }
    // Bid 0 means no coupon and always takes the first place. It must go in before the label below
    // is chosen, because that label tests the size: 1 means no coupon is held, while two held
    // coupons give 3.
    entries.insert(entries.begin(), 0);
    labels.insert(labels.begin(), entries.size() == 1 ? "无可用夺宝券" : "选择使用夺宝券");
    for (const std::string& l : labels) {
        Value e = Value::table();
        e.set("label", Value(l));
        list.append(e);
    }
    if (combox) {
        combox->setComboxArray(list);
        // The dialog's list opens a little below the box.
        if (combox->combox_layout)
            combox->combox_layout->setPositionY(combox->combox_layout->getPositionY() -
                                                kComboxListDrop);
        combox->changeIndexHander(1);
    }
    // Start without a coupon whatever the drop-down did above, and draw the text even when there
    // is no drop-down.
    use_item_bid = 0;
    updateAlertDesc();
}

// Zero when no coupon is chosen or the chosen one is no longer configured, so the price falls back
// to the full share count.
int64_t ActionTreasureBuyAlert::getDiscountNum() const {
    if (use_item_bid == 0) return 0;
    for (const Coupon& c : couponList())
        if (c.bid == use_item_bid) return c.discount;
    return 0;
}

// The drop-down counts from 1: index 1 gives entries[0], which is no coupon, and index 2 gives the
// first held coupon. An index out of range also selects no coupon.
void ActionTreasureBuyAlert::changeComboxIndex(int index) {
    use_item_bid =
        index >= 1 && static_cast<size_t>(index) <= entries.size() ? entries[index - 1] : 0;
    updateAlertDesc();
}

void ActionTreasureBuyAlert::updateAlertDesc() {
    // Cleared before the early returns, so confirm() has no quote to match, and refuses, unless
    // this run reaches the end.
    shown.reset();
    if (!treasureVo || !desc) return;
    // One share costs one unit before the discount: 100 shares with a discount of 20 cost 80.
    const int64_t price = buy_cnt - getDiscountNum();
    if (price <= 0) return;
    shown = quote(treasureVo);
    const Value& first = treasureVo->get("item_list")[1];
    const shop_view::GoodsName name = shop_view::goodsName(first["item_bid"].toInt());
    desc->setString(common::StringFormat(
        "<div>是否确认花费 <img src='{0}' scale=0.35 /><div fontcolor={1}>{2}</div> 购买 <div "
        "fontcolor={1}>{3}人次</div> <div fontcolor={4}>{5}*{6}</div>？ </div>",
        {Value(common::PathTool::getCommonRes("gold")), Value(common::tranformC3bTostr(309)),
         Value(price), Value(buy_cnt), Value(name.colour), Value(name.name),
         Value(first["item_cnt"].toInt())}));
}

// Gathers the price and the values that identify the purchase, for comparison. Empty for a missing
// round, a round without an order, or a price that is not positive.
std::optional<PaidRequests::Quote> ActionTreasureBuyAlert::quote(
    const ActionTreasureVoPtr& round) const {
    if (!round || round->num("order_bid") <= 0) return std::nullopt;
    const int64_t price = buy_cnt - getDiscountNum();
    if (price <= 0) return std::nullopt;
    return PaidRequests::Quote{
        price, {round->num("order_bid"), round->num("version"), buy_cnt, use_item_bid}};
}

void ActionTreasureBuyAlert::confirm() {
    if (!treasureVo || !ctrl) return;
    if (treasureVo->num("order_bid") <= 0) {
        engine::logError("crowd treasure: the confirmation holds no order; nothing bought");
        return;
    }
    // Stays 0 without a coupon. The minimum is compared with the share count before the discount:
    // with a minimum of 100, 99 shares are refused and 100 pass.
    int64_t least = 0;
    for (const Coupon& c : couponList())
        if (c.bid == use_item_bid) least = c.least;
    if (use_item_bid != 0) {
        if (BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(use_item_bid) <= 0) {
            const shop_view::GoodsName name = shop_view::goodsName(use_item_bid);
            common::message2(common::StringFormat("<div fontcolor={0}>{1}</div>数量不足！",
                                                  {Value(name.colour), Value(name.name)}));
            shop_view::showTipsWithSources(use_item_bid);
            return;
        }
        if (buy_cnt < least) {
            common::message2(
                common::StringFormat("至少花费<div fontcolor={0}>{1}元宝</div>，才能使用该抵用券",
                                     {Value(common::tranformC3bTostr(309)), Value(least)}));
            return;
        }
    }
    // The period shown, as the data holds it now: a list may hold two periods of one order.
    const ActionData& data = ctrl->getData();
    const ActionTreasureVoPtr now = data.getTreasureVoByKey(
        treasureVo->num("type"), treasureVo->num("order_bid"), treasureVo->num("version"));
    // The test for an empty shown is needed because two empty quotes compare equal. A round that
    // has vanished gives an empty quote and so fails against a filled one.
    if (!shown || quote(now) != shown) {
        engine::logWarning("crowd treasure: the order moved since it was shown; nothing bought");
        // The period gone: the order's next one is shown, not bought.
        const ActionTreasureVoPtr next =
            now && now->num("order_bid") > 0
                ? now
                : data.getTreasureVoByOrderId(treasureVo->num("type"),
                                              treasureVo->num("order_bid"));
        // The redraw stores a new quote, so the next press can buy the round now displayed. If no
        // round was found, the old one stays and its lookup has to succeed before a purchase can
        // go through.
        if (next) treasureVo = next;
        updateAlertDesc();
        return;
    }
    // Positive here, since the matching quote exists only for a price above zero.
    const int64_t price = buy_cnt - getDiscountNum();
    if (!common::isMoneyIn(kGold, Value(price))) return;
    // The request carries the share count and coupon bid, not the computed price.
    ctrl->sender16632(treasureVo->num("order_bid"), treasureVo->num("version"),
                      treasureVo->num("type"), buy_cnt, use_item_bid, 1);
    close();
}

}  // namespace game
