/*
 * Shows an event shop as an offer grid on the left and the chosen offer's name, description,
 * count, cost and stock on the right, and sends the purchase. A selection in the page reaches
 * clickExShopItem, which copies the offer into the panel's fields; the button runs exchange(),
 * which checks limit, count and holding before it hands over to sendExchange or refuseShort. The
 * coupon and secret shops reuse this flow with their own versions of those steps, and ask for
 * confirmation of asset prices through askPaidExchange. Bus events renew the offers, the stock and
 * the market value while the view is open.
 */
#include "game/action/shop/action_ex_shop_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_events.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

constexpr double kInset = 15;
constexpr double kTitleWidth = 246;  // the title strip of the right column

// A price code is either an asset or an item, and the two find their icons differently: an asset
// by its key, an item by its bid.
std::string iconOf(int64_t code) {
    if (shop_view::isAssetCode(code))
        return common::PathTool::getCommonRes(config::EnumsTables::assetKey(code));
    return common::PathTool::getItemResByBid(code);
}

}  // namespace

std::shared_ptr<ActionExShopView> ActionExShopView::New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent) {
    auto view = std::make_shared<ActionExShopView>(ctrl, ActionExShopPage::Kind::Exchange);
    // build takes weak_from_this for its callbacks, so it has to wait until the shared_ptr exists.
    view->build(parent);
    return view;
}

ActionExShopView::ActionExShopView(ActionCtrl* owner, ActionExShopPage::Kind kind)
    : ctrl(owner), kind_(kind) {}

ActionExShopView::~ActionExShopView() {
    unbindEvents();
}

void ActionExShopView::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setName("ex_shop_view");
    root->setContentSize(WIDTH, HEIGHT);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) {
        root->setAnchorPoint({0.5, 0.5});
        const engine::Size p = parent->getContentSize();
        root->setPosition(p.width / 2, p.height / 2);
        parent->addChild(root);
    }
    auto left = common::createLayout(root, 0, 0, engine::Size{kLeftWidth, HEIGHT});
    left->setName("left_panel");
    left->setBackGroundImage(common::PathTool::getBgRes("bg_19"));
    page = ActionExShopPage::New(left, {kLeftWidth, HEIGHT}, kind_);
    const std::weak_ptr<ActionExShopView> weak = weak_from_this();
    // The page is owned by this view, so a strong capture here would make a cycle that keeps both
    // alive.
    page->addCallBack([weak](ActionExShopItem&, const Value& offer) {
        if (const auto self = weak.lock()) self->clickExShopItem(offer);
    });

    auto right = common::createLayout(root, kLeftWidth + 6, 0, engine::Size{kRightWidth, HEIGHT});
    right->setName("right_panel");
    right->setBackGroundImage(common::PathTool::getBgRes("bg_1"));
    // The section title strip; its label shows the selected goods' name.
    const auto title_bar = common::headingBar("个人信息", kTitleWidth, kInset, HEIGHT - 25, right);
    title_bar->setName("title_bar");
    // The strip comes with a text of its own; clickExShopItem overwrites it through this label.
    title_label = std::dynamic_pointer_cast<base::SizedLabel>(title_bar->getChildByName("text"));
    title_label->setName("title_label");
    scrollView = common::createScrollView(320, 230, kInset, HEIGHT - 290, right);
    scrollView->setName("desc_scroll");
    desc_label = common::createRichLabel(18, 302, {0, 1}, {0, 230}, 0, 0, 320);
    desc_label->setName("desc_label");
    scrollView->addChild(desc_label);
    common::createLabel2(20, 302, {}, kInset, 210, std::string("数量"), right);
    num_bar = common::CommonNumBar::New(right, {170, 37}, 20);
    num_bar->setPosition(150, 220);
    num_bar->setMinSuffix(1);
    // Stands only until an offer is chosen, whose limit then replaces it.
    num_bar->setMaxSuffix(100);
    num_bar->setNum(1);
    // Cost is the unit price times the count: at a price of 30, moving the bar to 4 shows 120.
    // need_num1 is read when the count changes, so it follows the chosen offer.
    num_bar->addChangeEventListener([weak](int64_t n) {
        const auto self = weak.lock();
        if (self && self->cost_label)
            self->cost_label->setString(std::to_string(self->need_num1 * n));
    });
    // The coupon shop's price is an asset, whose common icon stands smaller than an item's.
    const double iconScale = kind_ == ActionExShopPage::Kind::Coupon ? 0.45 : 0.6;
    common::createLabel2(20, 302, {}, kInset, 165, std::string("消耗"), right);
    cost_icon = common::createSprite("", 90, 175, right);
    cost_icon->setScale(iconScale);
    cost_label = common::createLabel2(20, 309, {}, 115, 165, std::string(), right);
    cost_label->setName("cost_label");
    common::createLabel2(20, 302, {}, kInset, 125, std::string("拥有"), right);
    have_icon = common::createSprite("", 90, 135, right);
    have_icon->setScale(iconScale);
    have_label = common::createLabel2(20, 309, {}, 115, 125, std::string(), right);
    have_label->setName("have_label");
    auto tips = common::CustomButton::New(right, common::PathTool::getBtnRes("btn5"));
    tips->getRoot()->setName("cost_tips_btn");
    tips->setPosition(kRightWidth - 40, 135);
    shop_view::onEnded(*tips, [weak] {
        const auto self = weak.lock();
        // No offer has been chosen yet while item_bid1 is 0, so there is nothing to explain.
        if (!self || self->item_bid1 <= 0) return;
        if (shop_view::isAssetCode(self->item_bid1))
            common::TipsHelp::showAssetsTips(self->item_bid1);
        else
            common::TipsHelp::showGoodsTips(self->item_bid1);
    });
    exchange_btn = common::createButton(
        right, kind_ == ActionExShopPage::Kind::Secret ? "购买" : "兑换", kRightWidth / 2, 55,
        engine::Size{144, 56}, common::PathTool::getBtnRes("btn1"), 24,
        config::ConfigColor::labelColor(304));
    exchange_btn->getRoot()->setName("exchange_btn");
    shop_view::onEnded(*exchange_btn, [weak] {
        if (const auto self = weak.lock()) self->exchange();
    });
    bindEvents();
}

void ActionExShopView::bindEvents() {
    const std::weak_ptr<ActionExShopView> weak = weak_from_this();
    // The event carries an item bid and its value; updateMarketDescVal drops it when another item
    // is on display by then.
    events.push_back(services::GlobalEvent::getInstance().Bind(
        BackPackEvent::CHANGE_MARKET_VALUE, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && a.size() >= 2) self->updateMarketDescVal(a[0].toInt(), a[1]);
        }));
    // "拥有" is what the bag holds now, not what it held when the offer was chosen.
    for (const char* change : {BackPackEvent::GET_ALL_DATA, BackPackEvent::ADD_GOODS,
                               BackPackEvent::MODIFY_GOODS_NUM, BackPackEvent::DELETE_GOODS}) {
        events.push_back(
            services::GlobalEvent::getInstance().Bind(change, [weak](const services::EventArgs&) {
                const auto self = weak.lock();
                if (self && self->have_label && self->item_bid1 > 0)
                    self->have_label->setString(std::to_string(self->holdingOf(self->item_bid1)));
            }));
    }
}

void ActionExShopView::unbindEvents() {
    // The list is emptied before the loop, so a second call, as from the destructor after
    // DeleteMe, finds no handle to unbind twice.
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionExShopView::updateHolidayVo(const Value& record, bool asked) {
    holiday_vo = record;
    if (!page) return;
    const Value offers = offersOf(record);
    // An asked record rebuilds the grid, which later selects position 1 and so refills the panel.
    // Any other record redraws just the cells whose keys it names, so the page and the player's
    // choice stay put.
    if (asked) {
        page->updateHolidayVo(offers, record["item_effect_list"]);
        // With no offers no cell gets selected, so the last choice has to be cleared here;
        // exchange() then stops at its first check.
        if (!offers.isTable() || offers.size() == 0) cur_holiday_aim = Value();
        return;
    }
    for (const Value& offer : offers.elements())
        if (offer.isTable()) page->updateHolidayAim(offerKey(offer), offer);
}

void ActionExShopView::clickExShopItem(const Value& offer) {
    if (!page) return;
    // The page sets its selected cell before it runs the callback, so this is the cell of the
    // given offer and knows how its kind of shop reads it.
    const ActionExShopItem* cell = page->selectedItem();
    const ShopOffer o = cell ? cell->readOffer(offer) : ShopOffer{};
    if (!o.valid) return;
    // The same offer again (a push renewing its limit and stock): the player's count and the
    // description stay, the count held to the new limit. A 0 is the player's too (the keypad
    // starts from it, and the digits typed next build on it); only a count a sold-out limit
    // held at 0 starts at 1 again.
    const bool same = cur_holiday_aim.isTable() && offerKey(cur_holiday_aim) == offerKey(offer) &&
                      item_bid2 == o.goodsBid;
    // limit_num is still the old limit here. If it was 0 and the renewed one is 4, the count
    // restarts at 1; if it was 6, a chosen 5 is carried on.
    const int64_t count = same && limit_num > 0 ? num_bar->getNum() : 1;
    cur_holiday_aim = offer;
    item_bid1 = o.costBid;
    need_num1 = o.price;
    item_bid2 = o.goodsBid;
    limit_num = o.limit;
    const shop_view::GoodsName name = shop_view::goodsName(o.goodsBid);
    title_label->setString(name.name);
    title_label->setTextColor(config::ConfigColor::labelColor(302));
    if (!same) setItemDesc(o.goodsBid);
    // The limit goes in before the count, so the count is held to the new one: 5 chosen with 3
    // left becomes 3. The cost below therefore reads the bar again, and a price of 20 shows 60,
    // not 100.
    num_bar->setMaxSuffix(limit_num);
    num_bar->setNum(count);
    const std::string icon = iconOf(o.costBid);
    common::loadSpriteTexture(cost_icon, icon);
    common::loadSpriteTexture(have_icon, icon);
    cost_label->setString(std::to_string(o.price * num_bar->getNum()));
    have_label->setString(std::to_string(holdingOf(o.costBid)));
}

void ActionExShopView::countFromOne() {
    if (!num_bar || !cost_label) return;
    num_bar->setNum(1);
    // Multiplies by what the bar really holds, since a sold-out limit keeps it at 0 rather than 1.
    cost_label->setString(std::to_string(need_num1 * num_bar->getNum()));
}

int64_t ActionExShopView::holdingOf(int64_t costBid) const {
    return shop_view::holding(costBid);
}

void ActionExShopView::setItemDesc(int64_t itemBid) {
    // Set first, because updateMarketDescVal ignores any bid other than this one.
    cur_select_bid = itemBid;
    isChargeCall = false;
    const Value item = config::ItemTable::get(itemBid);
    const std::string effect = item["client_effect"].isText() ? item["client_effect"].toText() : "";
    // Accepts "market" alone or followed by "|" and more, but not a longer word such as
    // "marketing". The size test comes first, so index 6 is read only when a seventh character
    // exists.
    if (effect.rfind("market", 0) == 0 && (effect.size() == 6 || effect[6] == '|')) {
        BackPackCtrl::getInstance().sender_10551(itemBid);
        isChargeCall = true;
    }
    // Draws the plain description at once; CHANGE_MARKET_VALUE redraws it with the value line.
    updateMarketDescVal(itemBid, Value());
}

void ActionExShopView::updateMarketDescVal(int64_t itemBid, const Value& value) {
    if (itemBid != cur_select_bid || !desc_label) return;
    const Value item = config::ItemTable::get(itemBid);
    // The text starts from the item table each time, so a repeated value replaces the old line
    // instead of adding another. A nil value leaves the line out.
    std::string text = item["desc"].isText() ? item["desc"].toText() : std::string();
    if (!value.isNil())
        text += common::StringFormat("\n市场价值：<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(309)), Value(value.toInt())});
    desc_label->setString(text);
}

void ActionExShopView::flyToBackPack(int64_t aim) {
    if (page) page->flyToBackPack(aim);
}

void ActionExShopView::exchange() {
    const ActionExShopItem* cell = page ? page->selectedItem() : nullptr;
    // Covers a missing record, no selected cell, no chosen offer and a used-up limit alike; all
    // four end in the same message.
    if (!holiday_vo.isTable() || !cell || !cur_holiday_aim.isTable() || limit_num <= 0) {
        common::message2(soldOutText());
        return;
    }
    // Read afresh from the offer through the selected cell, so price and key come from the same
    // data the request is built on.
    const ShopOffer o = cell->readOffer(cur_holiday_aim);
    if (!o.valid) return;
    const int64_t n = num_bar->getNum();
    // Nothing is asked for no units.
    if (n <= 0) return;
    // At a price of 30 and a count of 4, holding 120 is enough and 119 is refused. The coupon shop
    // answers holdingOf in its own way.
    if (holdingOf(o.costBid) >= o.price * n)
        sendExchange(o, n);
    else
        refuseShort(o);
}

void ActionExShopView::sendExchange(const ShopOffer& offer, int64_t n) {
    // An exchange is sent straight away, without a question, under the bid of the record last
    // received.
    if (ctrl) ctrl->sender16604(holiday_vo["bid"].toInt(), offer.aim, n);
}

void ActionExShopView::refuseShort(const ShopOffer&) {
    common::message2("兑换道具不足！");
}

void ActionExShopView::DeleteMe() {
    // Events go first, so none can reach the view while its page and fields are being cleared.
    unbindEvents();
    if (page) page->DeleteMe();
    page.reset();
    cur_holiday_aim = Value();
    cur_select_bid = 0;
    isChargeCall = false;
    // Comes last: keepAliveWith ties the view to this node, so nothing of the view should be
    // needed once the node is removed.
    if (engine::isLive(root)) root->removeFromParent();
}

// ---- the coupon shop

std::shared_ptr<ActionTreasureShop> ActionTreasureShop::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent) {
    auto view = std::make_shared<ActionTreasureShop>(ctrl);
    view->build(parent);
    const std::weak_ptr<ActionExShopView> weak = view;
    auto& bus = services::GlobalEvent::getInstance();
    // These handles join the common list, so unbindEvents releases them with the rest.
    view->events.push_back(
        bus.Bind(ActionConstants::GET_TREASURE_SHOP_DATA, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || !self->ctrl) return;
            const Value& list = self->ctrl->getData().getTreasureShopData();
            if (!list.isTable()) return;
            // Without an argument the event counts as a push: cells are renewed in place and the
            // grid is not rebuilt.
            self->updateHolidayVo(list, !a.empty() && a[0].truthy());
        }));
    view->events.push_back(
        bus.Bind(ActionConstants::GET_REWARD_TREASURE_SHOP, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (self && !a.empty()) self->flyToBackPack(a[0].toInt());
        }));
    view->bindBalance();
    return view;
}

void ActionTreasureShop::bindBalance() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role) return;
    const std::weak_ptr<ActionExShopView> weak = weak_from_this();
    role_vo_ = role;
    // This binding sits on the role and not on the global bus, so unbindEvents doesn't cover it
    // and DeleteMe has to release it.
    role_evt_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ASSETS, [weak](const auto&) {
        const auto self = std::static_pointer_cast<ActionTreasureShop>(weak.lock());
        if (!self || !self->have_label || !self->cur_holiday_aim.isTable()) return;
        self->have_label->setString(std::to_string(self->holdingOf(self->item_bid1)));
    });
}

void ActionTreasureShop::DeleteMe() {
    // role_vo_ is a plain pointer to an object owned elsewhere. It is used only while it is still
    // the current role; after a change of role it is compared but not followed.
    if (role_vo_ && role_evt_ && RoleCtrl::getInstance().getRoleVo() == role_vo_)
        role_vo_->UnBind(role_evt_);
    // Clearing both makes a second DeleteMe skip the unbinding.
    role_vo_ = nullptr;
    role_evt_ = 0;
    ActionExShopView::DeleteMe();
}

ActionTreasureShop::ActionTreasureShop(ActionCtrl* owner)
    : ActionExShopView(owner, ActionExShopPage::Kind::Coupon) {}

int64_t ActionTreasureShop::holdingOf(int64_t costBid) const {
    // Priced in an asset: the role record's balance.
    return shop_view::isAssetCode(costBid) ? shop_view::holding(costBid) : 0;
}

void ActionTreasureShop::sendExchange(const ShopOffer& offer, int64_t n) {
    if (!ctrl) return;
    // Priced in an asset: the question shows the price, its tap pays once.
    const PaidRequests::Quote shown{offer.price * n, {offer.aim, offer.costBid, n}};
    if (!PaidRequests::canShow(shown, "coupon shop exchange", PaidRequests::Zero::shown)) return;
    ActionCtrl* c = ctrl;
    const int64_t aim = offer.aim;
    // The request captures the controller, key and count by value and not the view, so it sends
    // what was shown even if the selection has moved on. Passing true makes the tap check limit
    // and balance again.
    askPaidExchange(offer, n, "兑换", true, [c, aim, n] { c->sender12850(aim, n); });
}

void ActionTreasureShop::refuseShort(const ShopOffer& offer) {
    common::message2(
        common::StringFormat("{0}不足！", {Value(config::EnumsTables::assetName(offer.costBid))}));
}

// ---- the secret shop

std::shared_ptr<ActionSkyTreasureShopView> ActionSkyTreasureShopView::New(
    ActionCtrl* ctrl, const engine::NodePtr& parent) {
    auto view = std::make_shared<ActionSkyTreasureShopView>(ctrl);
    view->build(parent);
    return view;
}

ActionSkyTreasureShopView::ActionSkyTreasureShopView(ActionCtrl* owner)
    : ActionExShopView(owner, ActionExShopPage::Kind::Secret) {}

void ActionSkyTreasureShopView::sendExchange(const ShopOffer& offer, int64_t n) {
    if (!ctrl) return;
    const int64_t shopId = holiday_vo["shop_id"].toInt();
    // An item price is sent at once; only an asset price goes on to the question.
    if (!shop_view::isAssetCode(offer.costBid)) {
        ctrl->sender16677(shopId, offer.aim, n);
        return;
    }
    // A currency price: the question shows it, its tap pays once.
    const int64_t cost = offer.price * n;
    if (!common::isMoneyIn(offer.costBid, Value(cost))) return;
    ActionCtrl* c = ctrl;
    const int64_t code = offer.costBid, aim = offer.aim;
    askPaidExchange(offer, n, "购买", false, [c, shopId, aim, n, code, cost] {
        // The balance can drop while the question is open, so the money is checked again at the
        // tap. That is why stillInStock is false here: this shop does the check itself.
        if (common::isMoneyIn(code, Value(cost))) c->sender16677Paid(shopId, aim, n);
    });
}

void ActionExShopView::askPaidExchange(const ShopOffer& offer, int64_t n, const char* verb,
                                       bool stillInStock, std::function<void()> pay) {
    const int64_t cost = offer.price * n;
    const int64_t code = offer.costBid, aim = offer.aim;
    const shop_view::GoodsName name = shop_view::goodsName(offer.goodsBid);
    // Works out the quote again from what is selected at the time of the tap. It gives nothing
    // when the view is gone or another offer or currency is chosen. A count moved from 2 to 3 at a
    // price of 30 gives 90 for 3 against the 60 for 2 that was shown, so onTap has both to
    // compare.
    const auto now = [weak = weak_from_this(), aim, code,
                      stillInStock]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        if (!self || !self->page || !self->num_bar || !self->cur_holiday_aim.isTable())
            return std::nullopt;
        const ActionExShopItem* cell = self->page->selectedItem();
        if (!cell) return std::nullopt;
        const ShopOffer o = cell->readOffer(self->cur_holiday_aim);
        if (!o.valid || o.aim != aim || o.costBid != code) return std::nullopt;
        const int64_t count = self->num_bar->getNum();
        // The whole cost is measured against the present balance, using the present count and
        // price and not those in the question.
        if (stillInStock && (o.soldOut() || shop_view::holding(code) < o.price * count))
            return std::nullopt;
        return PaidRequests::Quote{o.price * count, {aim, code, count}};
    };
    // The goods figure is the units in one offer times the count: 5 a unit bought 3 times reads
    // 15. The quote passed to onTap lists key, currency and count in the same order as the one
    // worked out above, which a comparison of the two depends on.
    common::CommonAlert::showLeftApply(
        common::StringFormat(
            "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />{3}<div "
            "fontcolor={4}>{5}*{6}</div>？",
            {Value(common::tranformC3bTostr(309)), Value(cost), Value(iconOf(code)),
             Value(std::string(verb)), Value(name.colour), Value(name.name),
             Value(offer.goodsNum * n)}),
        std::string("取消"),
        PaidRequests::onTap(PaidRequests::Quote{cost, {aim, code, n}}, now,
                            [pay = std::move(pay)](const PaidRequests::Quote&) { pay(); }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

void ActionSkyTreasureShopView::refuseShort(const ShopOffer& offer) {
    if (shop_view::isAssetCode(offer.costBid)) {
        // The money check tells the shortage itself.
        common::isMoneyIn(offer.costBid, Value(offer.price * num_bar->getNum()));
        return;
    }
    common::message2("购买道具不足！");
}

}  // namespace game
