/*
 * Draws group-buy offers as rows of a scrolling page and takes a buy tap through to the purchase
 * request. Records enter the page through updateComboxHoliday or setMultiDataVo, are gathered with
 * their end times, and are laid out in aim_list. The scroller then asks fillRow for a position,
 * offerAt builds an Offer from it, and the row keeps that copy. The row derives its asset, price
 * and good from the offer, and both onBuy and quote read those fields, so they must be set
 * together in updateHolidayVo.
 */
#include "game/action/kaifu/action_group_buy.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "engine/core/value.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// kBarY is the bar's middle line, since its holder is anchored at {0, 0.5}. updateBar therefore
// adds half of kBarH to reach the top edge: 28 + 11 = 39.
constexpr double kBarX = 40, kBarY = 28, kBarH = 22;
constexpr double kCellX = 40, kCellY = 62;
constexpr double kGroupBuyBtnX = 790, kBtnY = 95;
constexpr double kGap = 5;
constexpr int kCountdownTag = 33104;
constexpr const char* kGroupBuyDayKey = "action_group_buy";

engine::Color4B palette(int64_t i) {
    return config::ConfigColor::labelColor(i);
}

// The anchor {0, 0.5} makes x the left edge and y the middle of the text, so a caption and its
// value line up when given the same y.
base::SizedLabelPtr text(const engine::NodePtr& parent, double x, double y, int64_t colour,
                         const char* name) {
    auto l = common::createLabel(20, palette(colour), {}, x, y, "", parent, 2, {0, 0.5});
    l->setName(name);
    return l;
}

}  // namespace

// ---- the row

ActionGroupBuyItem::ActionGroupBuyItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t bid)
    : ctrl(ctrl), holiday_bid(bid) {
    // Builds the widgets with empty texts and icons; updateHolidayVo fills them. No touch is bound
    // here, because an object has no shared owner while its constructor runs.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 0);
    root->setName("group_buy_item");
    common::createImage(root, common::PathTool::getCommonRes("common_1029"), WIDTH / 2, HEIGHT / 2);
    items_list.setParent(root);
    name_label = text(root, 130, 130, 302, "name_label");
    limit_label = text(root, 330, 130, 302, "limit_label");
    text(root, 330, 100, 302, "old_caption")->setString("原    价：");
    old_price = text(root, 430, 100, 302, "old_price");
    old_icon = common::createImage(root, "", 500, 100);
    text(root, 330, 70, 302, "new_caption")->setString("劲爆价：");
    new_price = text(root, 430, 70, 310, "new_price");
    new_icon = common::createImage(root, "", 500, 70);
    // Lies on the old price's line at y 100, between the price's start at x 430 and its icon at
    // 500.
    common::createImage(root, common::PathTool::getCommonRes("line_strike"), 455, 100);
    time_label = common::createRichLabel(20, 302, {0, 0.5}, {560, 130}, 0, 0, 300);
    time_label->setName("time_label");
    root->addChild(time_label);

    auto barBg = common::createLayout(root, kBarX, kBarY, engine::Size{kBarW, kBarH}, 0, 0.5, true);
    barBg->setName("bar_bg");
    // Kept because bindTouch hangs the tooltip touch on the holder, not on the bar inside it,
    // which updateBar may hide.
    barBg_ = barBg;
    // Both pictures stretch to the bar's size: a bar sized to its picture would not line up
    // with the tier labels placed along kBarW.
    auto back =
        common::createScale9Sprite(common::PathTool::getCommonRes("bar_bg"), kBarW / 2, kBarH / 2);
    back->setContentSize({kBarW, kBarH});
    back->setName("bar_back");
    barBg->addChild(back);
    bar = engine::LoadingBar::create(common::PathTool::getCommonRes("bar_fill"), 0);
    common::sizeBar(*bar, {kBarW, kBarH});
    bar->setName("bar");
    bar->setPosition(kBarW / 2, kBarH / 2);
    barBg->addChild(bar);

    btn = common::createButton(root, "参团", kGroupBuyBtnX, kBtnY, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 24, palette(304));
    btn->getRoot()->setName("buy_btn");
}

std::shared_ptr<ActionGroupBuyItem> ActionGroupBuyItem::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent,
                                                            int64_t bid) {
    auto self = std::make_shared<ActionGroupBuyItem>(ctrl, parent, bid);
    // Has to follow make_shared: only now does the row have the shared owner that
    // enable_shared_from_this relies on.
    self->bindTouch();
    return self;
}

void ActionGroupBuyItem::bindTouch() {
    // The text is read when the touch begins, so the tip shows what the latest updateBar wrote.
    barBg_->addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget* w, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::BEGAN)
                common::CommonTipsManager::getInstance().showCommonTipsII(
                    showTipsString, w->getTouchBeganPosition());
        }));
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBuy();
        }));
}

// The reward cells hang on root, so they are cleared before root leaves its parent. The parent may
// already have taken root down, hence the isLive test.
ActionGroupBuyItem::~ActionGroupBuyItem() {
    items_list.clear();
    if (btn) btn->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

// Empty until the first updateHolidayVo, so a row without an offer differs from one whose aim is
// 0.
std::optional<int64_t> ActionGroupBuyItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim.aim;
}

void ActionGroupBuyItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionGroupBuyItem::setPosition(const engine::Vec2& p) {
    if (root) root->setPosition(p);
}

// Overwrites the row's offer and the fields derived from it, because the scroller can hand the
// same row another position. A new display field has to be refreshed here too, or it would go on
// showing the previous offer.
void ActionGroupBuyItem::updateHolidayVo(const Offer& offer, const kit::Effects& effects) {
    holiday_vo = offer;
    holiday_bid = offer.holiday_bid;
    const HolidayAim& a = offer.aim;
    updateBar(a);
    items_list.show(a.item_list, effects, kCellX, kCellY, kit::RewardStrip::kCell + kGap * 2);
    // The last item of the list is the one being sold as far as the name, its colour and the
    // confirm question go. An empty list gives 0.
    cur_good_bid = a.item_list.empty() ? 0 : a.item_list.back().bid;
    name_label->setString(kit::itemName(cur_good_bid));
    if (const auto colour = config::ConfigColor::fromColorText(kit::itemColour(cur_good_bid)))
        name_label->setTextColor(*colour);
    // Only status 1 leaves the button clickable. Status 0 shows the same word grayed out, and 2
    // grays it under the sold-out word.
    switch (a.status) {
        case 0:
            btn->setBtnLabel("抢购");
            btn->setGrayAndUnClick(true);
            break;
        case 1:
            btn->setBtnLabel("抢购");
            btn->setGrayAndUnClick(false);
            break;
        case 2:
            btn->setBtnLabel("售罄");
            btn->setGrayAndUnClick(true);
            break;
        default:
            break;
    }
    // Frees the lock taken by onBuy. Fresh data means the row may be bought from again, or now
    // stands for another offer.
    is_geting.release();
    limit_label->setString(common::StringFormat(
        "限购 {0}/{1}", {Value(a.arg(1).value_or(0)), Value(a.arg(2).value_or(0))}));
    // These two stay optional although the labels print a missing price as 0: onBuy and quote
    // refuse an offer without them instead of treating it as free.
    cur_assets_code = a.arg(12);
    cur_new_price = a.arg(14);
    old_price->setString(std::to_string(a.arg(13).value_or(0)));
    new_price->setString(std::to_string(cur_new_price.value_or(0)));
    const std::string icon = cur_assets_code ? kit::assetIcon(*cur_assets_code) : std::string();
    common::updateImage(old_icon, icon);
    common::updateImage(new_icon, icon);
    // The callback captures the bare pointer, so it adds no owner to the label.
    common::RichLabel* const label = time_label.get();
    const auto show = [label](int64_t left) {
        label->setString(common::StringFormat(
            "剩余时间：<div fontcolor={1}>{0}</div>",
            {Value(common::TimeTool::GetTimeFormatDayII(left)), Value(kit::colourText(310))}));
    };
    // Measured once, at drawing. The end callback writes zero only for an offer that was already
    // over by then; with 30 seconds left at drawing it changes nothing.
    const int64_t left = offer.end_at - common::TimeTool::serverNow();
    count_.run(time_label, kCountdownTag, offer.end_at, show, [show, left] {
        if (left <= 0) show(0);
    });
}

// Spreads the tier labels along the bar, then sets the tooltip and the fill from the count bought
// so far.
void ActionGroupBuyItem::updateBar(const HolidayAim& a) {
    const std::vector<kit::Tier> tiers = kit::parseTiers(a.aim_str);
    // Labels are reused and never removed. All are hidden first, so going from four tiers to three
    // leaves no fourth label showing.
    for (auto& l : kedu_list)
        l->setVisible(false);
    // A double, so that the division below keeps its fraction. With no tiers it is 0, but then the
    // loop that divides by it does not run.
    const auto n = static_cast<double>(tiers.size());
    for (size_t i = 0; i < tiers.size(); ++i) {
        if (i >= kedu_list.size()) {
            auto l = common::createLabel(18, palette(302), {}, 0, 0, "", root, 2, {1, 0});
            l->setName("kedu_" + std::to_string(i + 1));
            kedu_list.push_back(l);
        }
        kedu_list[i]->setVisible(true);
        kedu_list[i]->setString(tiers[i].label);
        // Label i ends at the right edge of its share of the bar. Three tiers give 40 + 216 = 256,
        // then 472 and 688, the last being the bar's own right end.
        kedu_list[i]->setPosition(kBarX + kBarW * static_cast<double>(i + 1) / n,
                                  kBarY + kBarH / 2);
    }
    // A missing or negative count is taken as 0.
    const int64_t count = std::max<int64_t>(a.arg(15).value_or(0), 0);
    const std::string green = kit::colourText(310);
    std::string tips = common::StringFormat("当前购买数量：<div fontcolor={0}>{1}个</div>\n\n",
                                            {Value(green), Value(count)});
    const kit::TierProgress p = kit::tierProgress(tiers, count);
    if (tiers.empty()) {
        // No readable tier: an empty bar and the count alone.
    } else if (p.next) {
        tips = common::StringFormat(
            "{0}离下一个折扣：<div fontcolor={1}>({2})</div>，还差<div "
            "fontcolor={1}>{3}个</div>购买",
            {Value(tips), Value(green), Value(tiers[*p.next].label), Value(p.missing)});
    } else {
        tips = common::StringFormat("{0}已经达到最高折扣：<div fontcolor={1}>{2}</div>",
                                    {Value(tips), Value(green), Value(tiers.back().label)});
    }
    showTipsString = tips;
    // A fill below 5 percent is hidden: 4 shows an empty bar, 5 shows the fill.
    bar->setVisible(p.percent >= 5);
    bar->setPercent(static_cast<double>(p.percent));
}

// Vouchers give no change. Price 100 and worth 30 need 4 vouchers: holding 5 gives {4, 0}, and
// holding 3 gives {3, 10}. A price of 0 or less spends nothing.
ActionGroupBuyItem::Payment ActionGroupBuyItem::splitPrice(int64_t price, int64_t worth,
                                                           int64_t held) {
    price = std::max<int64_t>(price, 0);
    held = std::max<int64_t>(held, 0);
    // Leaves before the division below, which a worth of 0 would break. A voucher worth nothing is
    // treated as if none were held.
    if (worth <= 0 || held == 0) return {0, price};
    // Rounds up: (100 + 30 - 1) / 30 = 4, where plain division would give 3 and leave 10 unpaid.
    const int64_t covering = (price + worth - 1) / worth;
    if (held >= covering) return {covering, 0};
    // Reached only when the vouchers held fall short of covering, so the rest is at least 1. onBuy
    // relies on this to read a rest of 0 as paid in full.
    return {held, price - held * worth};
}

// Works out the payment, words the question to match it and hands both to the confirm step. The
// lock is tried last in this test, so a row without an offer does not take it.
void ActionGroupBuyItem::onBuy() {
    if (!holiday_bid || !holiday_vo || !is_geting.take(root, 1)) return;
    if (!cur_new_price || !cur_assets_code) return;
    const int64_t price = *cur_new_price;
    const int64_t asset = *cur_assets_code;
    const std::string good = common::StringFormat(
        "<div fontcolor={0}>{1}</div>",
        {Value(kit::itemColour(cur_good_bid)), Value(kit::itemName(cur_good_bid))});
    const std::string white = kit::colourText(301);
    const std::string icon = kit::assetIcon(asset);
    std::string question;
    // What the question shows paid: the vouchers it uses and the gold left after them.
    common::DayPayment paying = PaidRequests::payment(asset, price);
    const auto voucher = kit::parseVoucher(holiday_vo->client_reward);
    const int64_t held =
        voucher ? BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(voucher->bid) : 0;
    if (voucher && held > 0) {
        const std::string v = common::StringFormat(
            "<div fontcolor={0}>{1}</div>",
            {Value(kit::itemColour(voucher->bid)), Value(kit::itemName(voucher->bid))});
        const Payment pay = splitPrice(price, voucher->worth, held);
        if (pay.rest == 0) {
            // Paid in vouchers alone, so the payment names no asset amount and the balance check
            // below is skipped.
            paying = common::DayPayment::ofItem(voucher->bid, pay.vouchers);
        } else {
            // Price 100 with three vouchers worth 30 becomes an amount of 10 plus 3 of the voucher
            // item.
            paying.amount = pay.rest;
            // The count is 0 here only when the voucher's worth is not positive; the test keeps an
            // empty entry out of goods.
            if (pay.vouchers > 0) paying.goods[voucher->bid] = pay.vouchers;
        }
        if (pay.rest == 0) {
            question = common::StringFormat(
                "<div>您是否使用 <div fontcolor={0}>{1}个</div> {2} 参与团购 {3} ？</div>",
                {Value(white), Value(pay.vouchers), Value(v), Value(good)});
        } else {
            // Only the part left after vouchers has to be in the purse. On a shortfall the lock is
            // released, so that the next tap can ask again.
            if (!common::isMoneyIn(asset, Value(pay.rest))) {
                is_geting.release();
                return;
            }
            question = common::StringFormat(
                "<div>您是否花费 <div fontcolor={0}>{1}<img src='{2}' scale=0.35 /></div> 参与团购 "
                "{3} <div fontcolor={0}>(优先使用{4}个{5})</div>？</div>",
                {Value(white), Value(pay.rest), Value(icon), Value(good), Value(held), Value(v)});
        }
    } else {
        if (!common::isMoneyIn(asset, Value(price))) {
            is_geting.release();
            return;
        }
        question = common::StringFormat(
            "<div>您是否花费 <div fontcolor={0}>{1}<img src='{2}' scale=0.35 /></div> 参与团购 "
            "{3} ？</div>",
            {Value(white), Value(price), Value(icon), Value(good)});
    }
    // Copied by value, because the answer may come after the row was redrawn for another offer or
    // destroyed. The request then still buys what the question named.
    const int64_t bid = *holiday_bid;
    const int64_t aim = holiday_vo->aim.aim;
    ActionCtrl* c = ctrl;
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) {
        is_geting.release();
        return;
    }
    // The last callback starts the purchase over with what the row holds by then. It must release
    // the lock first, since onBuy takes it again.
    kit::confirmToday(
        question, kGroupBuyDayKey, *shown, paying, kit::quoteOf(this),
        [c, bid, aim] { c->buy16604(bid, aim, 0); }, common::bindAlive(this, [this] {
            is_geting.release();
            onBuy();
        }));
}

// Repeats the split made in onBuy from the row's present fields and the bag, so the two must
// change together. The voucher count is part of the result, so using up vouchers elsewhere alters
// the quote even when the price stands still: price 100, worth 30 gives 3 and 10 with three held,
// 2 and 40 with two.
std::optional<PaidRequests::Quote> ActionGroupBuyItem::quote() const {
    if (!holiday_bid || !holiday_vo || !cur_new_price || !cur_assets_code) return std::nullopt;
    const auto voucher = kit::parseVoucher(holiday_vo->client_reward);
    const int64_t held =
        voucher ? BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(voucher->bid) : 0;
    const Payment pay = voucher && held > 0 ? splitPrice(*cur_new_price, voucher->worth, held)
                                            : Payment{0, *cur_new_price};
    return PaidRequests::Quote{*cur_new_price,
                               {*cur_assets_code, holiday_vo->aim.aim, pay.vouchers, pay.rest}};
}

// ---- the page

void ActionGroupBuy::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::GroupBuy,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionGroupBuy>(ctrl, area, bid, s);
                             });
}

ActionGroupBuy::ActionGroupBuy(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                               std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionGroupBuy::~ActionGroupBuy() {
    // Named with its class because virtual dispatch does not reach further down from a destructor.
    // DeleteMe may have run before, so it has to bear a second call.
    ActionGroupBuy::DeleteMe();
}

void ActionGroupBuy::overrideView() {
    const engine::Size area = bottom_container->getContentSize();
    // Creates the scroller without offers; setDataVo lays them out and shows them. The row factory
    // copies ctrl and does not touch the page, while the fill callback is bound to the page's
    // life.
    scroll_view = item_list.create(
        bottom_container, 0, 5, engine::Size{area.width, area.height - 10},
        engine::Size{ActionGroupBuyItem::WIDTH, ActionGroupBuyItem::HEIGHT}, kGap,
        [ctrl = ctrl](const engine::NodePtr& item) {
            return ActionGroupBuyItem::New(ctrl, item, 0);
        },
        common::bindAlive(this, &ActionGroupBuy::fillRow));
    scroll_view->setName("scroll_view");
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionGroupBuy::registerEvents() {
    // The event carries the holiday bid and then the aim; a shorter one is ignored. A row out of
    // view is not found and so plays no animation.
    reward_evt_ = services::GlobalEvent::getInstance().Bind(
        ActionConstants::GET_REWARD_SUCCESS, common::bindAlive(this, [this](const auto& a) {
            if (a.size() < 2) return;
            if (ActionGroupBuyItem* row = rowOf(a[0].toInt(), a[1].toInt())) row->flyToBackPack();
        }));
}

ActionGroupBuyItem* ActionGroupBuy::rowOf(int64_t holidayBid, int64_t aim) const {
    const auto pos = aim_list.find(holidayBid, aim);
    return pos ? item_list.shown(*pos) : nullptr;
}

std::optional<ActionGroupBuyItem::Offer> ActionGroupBuy::offerAt(size_t pos) const {
    const kit::GatheredAims::Place* place = aim_list.at(pos);
    if (!place) return std::nullopt;
    const HolidayDetail& h = *place->holiday;
    int64_t end_at = h.end_at;
    // The end kept in ends_ wins over the one in the laid-out record, as that record may be older.
    if (const auto end = ends_.find(h.bid); end != ends_.end() && end->second)
        end_at = end->second->end_at;
    // With an end of 1000, the time left is 60 at server time 940 and stays 0 at 1010, while
    // end_at is passed on unchanged.
    return ActionGroupBuyItem::Offer{place->goal(), h.bid,
                                     std::max<int64_t>(end_at - common::TimeTool::serverNow(), 0),
                                     h.client_reward, end_at};
}

void ActionGroupBuy::fillRow(ActionGroupBuyItem& row, size_t pos) {
    if (const auto offer = offerAt(pos)) row.updateHolidayVo(*offer, item_effects);
}

// The new record takes over the known end before it replaces the old one; in the other order the
// old end would be lost. For a holiday's first record the map has just made an empty entry, so
// carryEnd gets null.
void ActionGroupBuy::gathered(const HolidayDetailPtr& record) {
    if (!record) return;
    HolidayDetailPtr& last = ends_[record->bid];
    record->carryEnd(last.get());
    last = record;
}

void ActionGroupBuy::updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                                         bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    // Done before the list is known to be complete, so the end time is noted even when nothing is
    // drawn yet.
    gathered(record);
    if (!holiday_list.add(record, panelType, ctrl->getData())) return;
    if (asked) {
        setDataVo(holiday_list.list(), true);
        return;
    }
    // A record the server sent by itself: the rows of its own offers.
    const auto& list = holiday_list.list();
    ActionBaseView::setDataVo(list.front());
    // Rebuilt from the whole list, since merging alone would keep effects that a newer record
    // dropped. It comes before redraw because fillRow hands these effects to the rows.
    item_effects.clear();
    for (const HolidayDetailPtr& r : list)
        kit::mergeEffects(item_effects, *r);
    item_list.redraw(aim_list.refresh(record));
}

void ActionGroupBuy::setMultiDataVo(int64_t panelType, const std::vector<HolidayDetailPtr>& records,
                                    bool asked) {
    if (!engine::isLive(root_wnd)) return;
    bool complete = false;
    for (const HolidayDetailPtr& r : records) {
        if (!r) continue;
        gathered(r);
        // Holds the answer of the last add, so the page is drawn once after the loop and not once
        // per record.
        complete = holiday_list.add(r, panelType, ctrl->getData());
    }
    if (complete) setDataVo(holiday_list.list(), asked);
}

void ActionGroupBuy::setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked) {
    if (list.empty() || !engine::isLive(root_wnd)) return;
    ActionBaseView::setDataVo(list.front());
    item_effects.clear();
    for (const HolidayDetailPtr& r : list) {
        if (!r) continue;
        kit::mergeEffects(item_effects, *r);
        // Records from the two entry points above are already noted; this covers a list handed in
        // directly.
        if (!ends_.contains(r->bid)) gathered(r);
    }
    // Data nobody asked for refreshes the rows of the existing layout; asked data is laid out
    // anew.
    if (!asked) {
        for (const HolidayDetailPtr& r : list)
            item_list.redraw(aim_list.refresh(r));
        return;
    }
    // Must come before show, which takes its size and whose rows look up their offers in it by
    // position.
    aim_list.lay(list);
    item_list.show(aim_list.size(), false);
}

void ActionGroupBuy::DeleteMe() {
    // Unbound first, so no reward event looks for rows while they are being cleared. The zeroed id
    // makes a second call skip this step.
    if (reward_evt_) services::GlobalEvent::getInstance().UnBind(reward_evt_);
    reward_evt_ = 0;
    item_list.clear();
    aim_list.clear();
    holiday_list.clear();
    ends_.clear();
    ActionBaseView::DeleteMe();
}

}  // namespace game
