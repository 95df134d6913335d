/*
 * Shows the coupon events of one panel type under tabs, as rows of goals with a claim button,
 * beside a counter of the player's coupons. Choosing a tab changes holiday_bid and sends 16603;
 * setDataVo then lays out or refreshes the rows from a record. A press on a row sends 16604 or
 * opens the recharge panel. When a reward succeeds, the matching row fires a second event with the
 * position of its icon, and the page answers it by flying a coupon to the counter. The event
 * bindings last from registerEvents to DeleteMe.
 */
#include "game/action/kaifu/action_cash_view.h"

#include <algorithm>
#include <utility>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/kaifu/kaifu_panel_types.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

constexpr double kTabsH = 55;
// 87 + 5 = 92 from one row to the next.
constexpr double kRowStep = ActionCashItem::HEIGHT + 5;
constexpr double kBtnX = 780;
constexpr double kClaimGuard = 1;

// Event arguments are Values, so the point travels as a table. The CASH_FLY_TO_POS handler in
// registerEvents reads the same keys, "x" and "y", and must change together with this.
Value point(const engine::Vec2& p) {
    Value v = Value::table();
    v.set("x", Value(p.x));
    v.set("y", Value(p.y));
    return v;
}

}  // namespace

// ---- the row

ActionCashItem::ActionCashItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t bid)
    : ctrl(ctrl), holiday_bid(bid) {
    // Anchored at the middle of its bottom edge, so setPosition places that point and not the left
    // corner.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("cash_item");
    createRowBackground(root, {WIDTH, HEIGHT}, common::PathTool::getCommonRes("common_1029"),
                        common::PathTool::getCommonRes("line"));
    // The condition text stands on a decoration of its own.
    common::createImage(root, common::PathTool::getCommonRes("zhuangshi11"), 150, HEIGHT / 2)
        ->setName("condition_bg");
    const auto white = config::ConfigColor::labelColor(302);
    condition = common::createLabel(20, white, {}, 150, HEIGHT / 2, "", root, 2, {0.5, 0.5});
    condition->setName("condition");
    count = common::createLabel(20, white, {}, 420, HEIGHT / 2, "", root, 2, {0, 0.5});
    count->setName("count");
    coupon_icon =
        common::createImage(root, common::PathTool::getCommonRes("cash_coupon"), 390, HEIGHT / 2);
    coupon_icon->setName("coupon_icon");
    small = common::createLabel(16, config::ConfigColor::labelColor(310), {}, kBtnX, HEIGHT - 14,
                                "", root, 2, {0.5, 0.5});
    small->setName("small");
    small->setVisible(false);
    btn = common::createButton(root, "领取", kBtnX, HEIGHT / 2, engine::Size{144, 56},
                               common::PathTool::getBtnRes("btn1"), 24,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("cash_btn");
}

std::shared_ptr<ActionCashItem> ActionCashItem::New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                    int64_t bid) {
    // The touch is bound after make_shared has returned: while the constructor runs no shared_ptr
    // owns the row yet, and the binding has to follow the lifetime of its holder.
    auto self = std::make_shared<ActionCashItem>(ctrl, parent, bid);
    self->bindTouch();
    return self;
}

void ActionCashItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onButton();
        }));
}

ActionCashItem::~ActionCashItem() {
    if (btn) btn->DeleteMe();
    // The scroll view may already have taken the node down with it, so the root is removed only
    // while it is live.
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionCashItem::updateHolidayVo(const HolidayAim& aim) {
    // A copy, so onButton and getAim do not depend on the record staying alive.
    holiday_vo = aim;
    condition->setString(aim.aim_str);
    if (!aim.item_list.empty())
        count->setString(common::StringFormat("获赠 {0}", {Value(aim.item_list.front().num)}));
    btn_state.clear();
    // The way to recharge needs event 91008 and a first argument with key 1, whose value is the
    // amount still missing: val 300 shows "再充值300元宝". This branch returns before the claim state
    // is applied, so the status does not touch the button here.
    if (!aim.int_args.empty() && holiday_bid == kRechargeEvent) {
        const HolidayAim::Arg& first = aim.int_args.front();
        if (first.key == 1) {
            btn_state = "chongzhi";
            small->setVisible(true);
            small->setString(common::StringFormat("再充值{0}元宝", {Value(first.val)}));
            // The button moves from 43.5 down to 33.5 to make room for the small line at 87 - 14 =
            // 73.
            btn->setPosition(kBtnX, HEIGHT / 2 - 10);
            // A row is used again for later records, and its button may still be grey from a
            // claimed goal.
            btn->setGrayAndUnClick(false);
            btn->setRichText(common::StringFormat(
                "<div fontcolor={0} fontsize=18>去充值<img src='{1}' scale=0.35 /></div>",
                {Value(kit::colourText(304)), Value(common::PathTool::getCommonRes("gold"))}));
        }
        return;
    }
    // Undoes what the recharge branch may have left on a reused row: the small line goes and the
    // button returns to the middle.
    btn_state = "lingqu";
    small->setVisible(false);
    btn->setPosition(kBtnX, HEIGHT / 2);
    updateBtnState(aim.status);
}

void ActionCashItem::updateBtnState(std::optional<int64_t> status) {
    // A new status settles the claim in progress, so the lock taken in onButton is given back
    // before the button gets its new look.
    is_geting.release();
    kit::applyClaimState(*btn, status);
}

void ActionCashItem::onButton() {
    // A row that has had no goal yet ignores the press.
    if (!holiday_vo) return;
    if (btn_state == "chongzhi") {
        ChongzhiCtrl::getInstance().openChongzhiPanel();
        return;
    }
    // A second press while the lock is held stops here and sends nothing. The recharge branch
    // above does not take the lock, since it sends no claim.
    if (!is_geting.take(root, kClaimGuard, kit::kClaimingToast)) return;
    ctrl->sender16604(holiday_bid, holiday_vo->aim);
}

// The row does not know its page, so it announces the flight on the bus. The position is in world
// space because the flying sprite is placed in another layer than the row.
void ActionCashItem::flyToBackPack() const {
    if (!engine::isLive(coupon_icon)) return;
    services::GlobalEvent::getInstance().Fire(
        ActionConstants::CASH_FLY_TO_POS,
        {Value(ActionCashView::kCouponCode), point(coupon_icon->convertToWorldSpaceAR({0, 0}))});
}

std::optional<int64_t> ActionCashItem::getAim() const {
    // An empty result equals no aim number, so the searches in ActionCashView pass over a row
    // without a goal.
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionCashItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionCashItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}

// ---- the page

void ActionCashView::registerPanelTypes() {
    ActionPanelTypeView::add(EventPageTypes::CashCoupon,
                             [](ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                                const std::vector<HolidaySummary>& s) {
                                 return ActionPage::create<ActionCashView>(ctrl, area, bid, s);
                             });
}

ActionCashView::ActionCashView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                               std::vector<HolidaySummary> ranks_list)
    : ActionBaseView(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

ActionCashView::~ActionCashView() {
    ActionCashView::DeleteMe();
}

void ActionCashView::overrideView() {
    // The tabs take the top 55 of root_wnd; the counter and the exchange button below are centred
    // in that same band, on its right side.
    createTabBar();
    const engine::Size size = root_wnd->getContentSize();
    common::createImage(root_wnd, common::PathTool::getCommonRes("line"), size.width / 2,
                        size.height - kTabsH);
    coupon_icon = common::createImage(root_wnd, common::PathTool::getCommonRes("cash_coupon"),
                                      size.width - 260, size.height - kTabsH / 2);
    coupon_icon->setName("counter_icon");
    coupon_num = common::createLabel(20, config::ConfigColor::labelColor(302), {}, size.width - 235,
                                     size.height - kTabsH / 2, "0", root_wnd, 2, {0, 0.5});
    coupon_num->setName("coupon_num");
    exchange_btn = common::createButton(
        root_wnd, "前往兑换", size.width - 80, size.height - kTabsH / 2, engine::Size{120, 44},
        common::PathTool::getBtnRes("btn1"), 20, config::ConfigColor::labelColor(304));
    exchange_btn->getRoot()->setName("exchange_btn");
    exchange_btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t != common::CustomButton::TouchType::ENDED) return;
            // The shop is reached by a registered name, so this code needs no header of it. The
            // event panel closes after the call.
            base::FeatureLinks::call("CashCtrl.openShopPanelByName");
            ctrl->closePanel();
        }));
    // The top part moves under the tabs; the list area shortens to match.
    const engine::Vec2 top = top_container->getPosition();
    top_container->setPosition(top.x, top.y - kTabsH);
    const engine::Size area = bottom_container->getContentSize();
    bottom_container->setContentSize(engine::Size{area.width, area.height - kTabsH});
    // area was read before the container was shortened, so the tab height is subtracted here too.
    // With an area 400 high the container becomes 345 and listH 305: the headings stand at 325 and
    // the list runs from 10 to 305.
    const double listH = area.height - kTabsH - 40;
    const auto white = config::ConfigColor::labelColor(302);
    for (const auto& [x, text] : {std::pair{150.0, "条件"}, {420.0, "奖励"}, {kBtnX, "操作"}})
        common::createLabel(20, white, {}, x, listH + 20, text, bottom_container, 2, {0.5, 0.5});
    scroll_view = common::createScrollView(area.width, listH - 10, 0, 10, bottom_container);
    scroll_view->setName("scroll_view");
    scroll_view->setBounceEnabled(false);
    common::createImage(bottom_container, common::PathTool::getCommonRes("arrow"), area.width / 2,
                        0);
}

void ActionCashView::createTabBar() {
    std::vector<common::TabEntry> tabs;
    for (const HolidaySummary& s : ranks_list) {
        common::TabEntry e;
        e.select_path = common::PathTool::getBtnRes("btn35_select");
        e.unselect_path = common::PathTool::getBtnRes("btn35_unselect");
        e.icon_path = common::PathTool::getCommonRes("tishi");
        e.label = s.aim_title;
        e.select_color = config::ConfigColor::labelColor(304);
        e.unselect_color = config::ConfigColor::labelColor(302);
        // The event number serves as the tab's name; openTabByName, changeTabBarIndex and
        // updateRedCirclePoint all find the event or the tab by it.
        e.name = Value(s.bid);
        tabs.push_back(std::move(e));
    }
    const engine::Size size = root_wnd->getContentSize();
    // No callback while the tabs are built: building asks for nothing.
    tab_bar = common::TabSelectBar::New(root_wnd, common::TabSelectBarDirection::horizontal, 0);
    tab_bar->setTitleSize(22);
    tab_bar->setTabArray(std::move(tabs));
    tab_bar->setPosition(10, size.height - kTabsH);
    tab_bar->setChangeItemByIndex(
        common::bindAlive(this, [this](int index) { changeTabBarIndex(index); }));
    // Needs tab_bar with its tabs in place; it shows the counts already known when the page opens.
    updateRedCirclePoint();
}

void ActionCashView::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    reward_evt_ = bus.Bind(ActionConstants::GET_REWARD_SUCCESS,
                           common::bindAlive(this, [this](const auto& a) {
                               // The arguments are the event and the aim. A reward of another
                               // event, or one that comes before the first record, is ignored.
                               if (a.size() < 2 || !holiday_vo || holiday_vo->bid != a[0].toInt())
                                   return;
                               bool done = false;
                               // The visit goes on after a match, so the flag keeps it to one
                               // flight.
                               item_list.each([&](size_t, ActionCashItem& row) {
                                   if (!done && row.getAim() == a[1].toInt()) {
                                       row.flyToBackPack();
                                       done = true;
                                   }
                               });
                           }));
    fly_evt_ =
        bus.Bind(ActionConstants::CASH_FLY_TO_POS, common::bindAlive(this, [this](const auto& a) {
                     if (a.size() < 2) return;
                     flyCoupon(a[0].toInt(0), {a[1]["x"].toNumber(0), a[1]["y"].toNumber(0)});
                 }));
    // Without a role the counter stays at the "0" it was created with and nothing is bound. With
    // one, the present amount is read first, because the event tells of later changes only.
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        coupon_num->setString(std::to_string(role->record()["cash_coupon"].toInt(0)));
        role_evt_ = role->Bind(
            RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, common::bindAlive(this, [this](const auto& a) {
                // The event carries the attribute's name and its new value; a change of another
                // attribute leaves the counter alone.
                if (a.size() >= 2 && a[0].toText("") == "cash_coupon" && coupon_num)
                    coupon_num->setString(std::to_string(a[1].toInt(0)));
            }));
    }
}

void ActionCashView::flyCoupon(int64_t code, const engine::Vec2& from) {
    if (!engine::isLive(root_wnd) || !engine::isLive(coupon_icon)) return;
    const std::string icon = kit::assetIcon(code);
    // An asset without an icon gets no flight.
    if (icon.empty()) return;
    auto sprite = common::createSpriteII(icon, from.x, from.y);
    sprite->setName("cash_flight");
    sprite->setScale(0.5);
    // The sprite goes into the top layer so that it passes over the panel, which is why both ends
    // of the flight are world positions.
    services::ViewManager::getInstance().addToLayerByTag(sprite, services::ViewMgrTag::TOP_TAG);
    // The target is worked out once, at the start. RemoveSelf comes last in the sequence and takes
    // the sprite away after the 0.5 second move; the page keeps no pointer to it.
    sprite->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.5, coupon_icon->convertToWorldSpaceAR({0, 0})),
         engine::RemoveSelf::create()}));
}

// Returns true if a tab of that event exists. Otherwise the first tab's event is requested and the
// result is false.
bool ActionCashView::openTabByName(int64_t bid) {
    if (!tab_bar) return false;
    const auto& tabs = tab_bar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]->getName().toInt(-1) != bid) continue;
        // The bar counts from 1: the tab at i = 0 has index 1.
        const int index = static_cast<int>(i + 1);
        // When the tab is already selected the handler is called directly, so the event is
        // requested even though the selection does not change.
        if (tab_bar->getSelectIndex() == index)
            changeTabBarIndex(index);
        else
            tab_bar->setSelectByIndex(index);
        return true;
    }
    changeTabBarIndex(1);
    return false;
}

void ActionCashView::changeTabBarIndex(int index) {
    const auto tab = tab_bar ? tab_bar->getBtnByIndex(index) : nullptr;
    // An index outside the bar, or no bar at all, ends here without a request.
    if (!tab) return;
    // A tab's name may be a text or a number; both are brought to text and parsed by the same
    // rule, and a name that is not a number requests nothing.
    const auto bid =
        kit::parseNumber(tab->getName().isText() ? tab->getName().toText("")
                                                 : std::to_string(tab->getName().toInt(0)));
    if (!bid) return;
    // Set before the request, so the page already stands on the new event when the answer comes.
    holiday_bid = *bid;
    ctrl->sender16603(*bid);
}

void ActionCashView::updateRedCirclePoint() {
    if (!tab_bar) return;
    // All marks are cleared first, then set again where the count is above 0. An event that has
    // dropped out of the counts so loses its mark, and with no counts at all every tab is
    // unmarked.
    for (const auto& tab : tab_bar->getBtnTabel())
        tab_bar->setCircleByName(tab->getName(), false);
    if (const auto* counts = ctrl->getData().getRewardList())
        for (const auto& [bid, n] : *counts)
            if (n > 0) tab_bar->setCircleByName(Value(bid), true);
}

void ActionCashView::setDataVo(const HolidayDetailPtr& record, bool asked) {
    if (!record || !engine::isLive(root_wnd)) return;
    holiday_vo = record;
    setLessTime(record->remain_sec);
    updateTopPart();
    // A record that was not asked for refreshes the rows already showing its aims and leaves the
    // layout alone: no row is added, removed or moved. An aim without a row is skipped.
    if (!asked) {
        for (const HolidayAim& aim : record->aim_list) {
            bool done = false;
            item_list.each([&](size_t, ActionCashItem& row) {
                if (done || row.getAim() != aim.aim) return;
                row.setHolidayBid(record->bid);
                row.updateHolidayVo(aim);
                done = true;
            });
        }
        return;
    }
    kit::layRows(
        item_list, *scroll_view, record->aim_list.size(), kRowStep,
        [&] { return ActionCashItem::New(ctrl, scroll_view, record->bid); },
        [&](ActionCashItem& row, size_t i) {
            // The event number goes in first, because updateHolidayVo compares it with
            // kRechargeEvent to choose the button. i counts from 1, so row 1 shows aim_list[0].
            row.setHolidayBid(record->bid);
            row.updateHolidayVo(record->aim_list[i - 1]);
        });
}

// Also run by the destructor. The handles are set to 0 and the pointers reset, so a second run
// finds nothing left to release.
void ActionCashView::DeleteMe() {
    auto& bus = services::GlobalEvent::getInstance();
    for (auto* h : {&reward_evt_, &fly_evt_})
        if (*h) bus.UnBind(*h);
    reward_evt_ = fly_evt_ = 0;
    // The role is looked up again and not kept: if it is gone, there is nothing to unbind from.
    if (role_evt_)
        if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) role->UnBind(role_evt_);
    role_evt_ = 0;
    // The rows remove their own nodes from the scroll view, so they go before the base is torn
    // down.
    item_list.clear();
    if (tab_bar) tab_bar->DeleteMe();
    tab_bar.reset();
    if (exchange_btn) exchange_btn->DeleteMe();
    exchange_btn.reset();
    ActionBaseView::DeleteMe();
}

}  // namespace game
