/*
 * Draws one sign-in cell and routes its touches. setData fills the cell with the first reward of
 * its day, then setGetStatus picks the look and may swap in the second reward, so setData has to
 * come first. The state in get_status decides what a touch does: 1 sends the claim, 2 offers a
 * recharge, and other values show the reward's tips. The shown reward lives in bid, num and
 * isAsset; first_bid remembers the replaced one, so that the flight after a claim shows what was
 * really claimed.
 */
#include "game/dailysign/daily_sign_item.h"

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/tips_help.h"
#include "common/toasts.h"
#include "config/checkin_tables.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_events.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/chongzhi/chongzhi.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_helpers.h"
#include "game/goods_flight.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

constexpr double kS = DailySignItem::kSize;
constexpr int64_t kAssetNameColour = 5;
constexpr double kEffectScale = 1.2;
// Indexed by the VIP multiplier: 2 gives "双", 10 gives "十". Slot 0 only fills the place, and
// setData writes a multiplier above 10 in digits, so the index stays inside the array.
constexpr const char* kNumerals[] = {"",   "一", "双", "三", "四", "五",
                                     "六", "七", "八", "九", "十"};

using daily_sign_helpers::welfareRes;

}  // namespace

std::shared_ptr<DailySignItem> DailySignItem::New(const engine::NodePtr& parent) {
    auto item = std::make_shared<DailySignItem>(Token{});
    // build calls shared_from_this, which needs an owning shared_ptr, so it runs after make_shared
    // and can't move into the constructor.
    item->build(parent);
    return item;
}

void DailySignItem::build(const engine::NodePtr& parent) {
    root = engine::Layout::create();
    root->setContentSize(kS, kS);
    root->setTouchEnabled(true);
    if (parent) parent->addChild(root);
    common::keepAliveWith(root, shared_from_this());
    // Under the content: the plate and the day plate; over it: the signed overlay and tick.
    plate = common::createImage(root, welfareRes("sign_cell_bg"), kS / 2, kS / 2);
    common::createImage(root, welfareRes("sign_day_bg"), kS / 2, kS - 18);
    dayLabel =
        common::createLabel(18, {}, {}, kS / 2, kS - 18, std::string(""), root, 2, {0.5, 0.5});
    dayLabel->setName("day");
    cell = common::AwardItem::New(root);
    cell->setPosition(kS / 2, kS / 2 + 4);
    cell->setAnchorPoint(0.5, 0.5);
    // The award icon lets touches through, so that a tap on it also reaches the root's handler.
    cell->setSwallowTouches(false);
    name = common::createLabel(18, {}, {}, kS / 2, 22, std::string(""), root, 2, {0.5, 0.5});
    name->setName("name");
    again = common::createButton(root, "再领1次", kS / 2, 22, engine::Size{120, 40},
                                 common::PathTool::getBtnRes("btn1"), 21);
    again->getRoot()->setName("again");
    again->setVisible(false);
    overlay =
        common::createImage(root, welfareRes("sign_mask"), kS / 2, kS / 2, {0.5, 0.5}, false, 10);
    overlay->setName("signed");
    tick =
        common::createImage(root, welfareRes("sign_tick"), kS / 2, kS / 2, {0.5, 0.5}, false, 11);
    overlay->setVisible(false);
    tick->setVisible(false);
    // Both handlers hold the item weakly: a touch that comes after the item is gone does nothing.
    // The button and the root share touchHandler, so get_status alone decides the outcome.
    const std::weak_ptr<DailySignItem> weak = weak_from_this();
    common::handleTouchEnded(root, [weak](engine::Widget*) {
        if (const auto self = weak.lock()) self->touchHandler();
    });
    again->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->touchHandler();
    });
}

// Overwrites bid, num and isAsset together with the name and icon; a caller that still needs the
// old bid must save it first. An asset's name carries its count in front and has a fixed colour,
// while an item's name takes the colour of its quality. An item missing from the table raises a
// toast and leaves the name empty, but the icon is still set.
void DailySignItem::loadReward(int64_t n, bool second) {
    const Value entry = config::checkinEntry(n, second);
    const config::CheckinReward r = config::checkinReward(entry);
    bid = r.id;
    num = r.count;
    isAsset = !r.isItem;
    if (r.isItem) {
        const Value row = config::ItemTable::get(bid);
        if (!row.isTable()) {
            common::message("物品[" + std::to_string(bid) + "]不存在");
            name->setString("");
        } else {
            name->setString(row["name"].toText(""));
            if (const auto c = config::ConfigColor::quality4BColor(row["quality"].toInt(0)))
                name->setTextColor(*c);
        }
    } else {
        name->setString(std::to_string(num) +
                        base::Config::get("CodeToAssetsName")[bid].toText(""));
        name->setTextColor(config::ConfigColor::labelColor(kAssetNameColour));
    }
    cell->setData(bid, num);
}

void DailySignItem::setData(int64_t n) {
    days = n;
    dayLabel->setString(std::to_string(n) + "天");
    loadReward(n, false);
    const Value entry = config::checkinEntry(n, false);
    const int64_t mult = config::checkinVipMultiplier(entry);
    // Hidden first, because a cell filled again for a day without a multiplier would otherwise
    // keep the ribbon of the earlier day.
    if (ribbon) ribbon->setVisible(false);
    if (mult > 1) {
        vip_lev = entry["vip"][1].toInt(0);
        times = mult;
        // The ribbon joins the GV2 text, the VIP level and the multiplier: level 3 with multiplier
        // 2 ends in "3双倍". The label is made once and reused on later calls.
        times_name = mult <= 10 ? kNumerals[mult] : std::to_string(mult);
        const auto& g = common::GlobalConstants::getInstance();
        if (!ribbon) {
            ribbon = common::createRichLabel(18, 302, {0.5, 0.5}, {30, kS - 30});
            ribbon->setRotation(-45);
            ribbon->setName("vip_ribbon");
            root->addChild(ribbon);
        }
        ribbon->setString(common::StringFormat("<div fontColor=#ff8a3c>{0}{1}</div>{2}倍",
                                               {Value(g.GV2), Value(vip_lev), Value(times_name)}));
        ribbon->setVisible(true);
    }
}

void DailySignItem::setSecondReward(int64_t n) {
    if (secondShown_) return;
    // Saved before loadReward replaces bid. The swap happens once per cell, as secondShown_ is not
    // set back, so repeated refreshes can't overwrite first_bid with the second reward.
    first_bid = bid;
    secondShown_ = true;
    loadReward(n, true);
}

void DailySignItem::setHasGetStatus(bool flag) {
    overlay->setVisible(flag);
    tick->setVisible(flag);
}

void DailySignItem::setGetStatus(int64_t status, int64_t showSecond) {
    // Under IS_SHENHE a waiting second reward is drawn as a plain signed cell: the overlay and
    // tick go on and the status drops to 0, so neither the "再领1次" button nor the recharge offer
    // appears.
    if (common::GlobalConstants::getInstance().IS_SHENHE && status == 2) {
        setHasGetStatus(true);
        status = 0;
        showSecond = 0;
    }
    // Only a cell that offered its first reward here flies that one after the claim; a cell
    // first drawn already signed flies what it shows.
    const bool offeredFirst = get_status == 1 && !secondShown_;
    get_status = status;
    is_show_second = showSecond;
    // Example for day 5: its cell stands at status 1 with the first reward, and the refresh after
    // the claim passes (1, 1) or (2, 1). The first bid is saved, the second reward is shown, and
    // the flight still uses the first. A cell created after that claim starts at status 0, so
    // first_bid is dropped and the flight uses the second reward.
    if (showSecond == 1 && !secondShown_) {
        setSecondReward(days);
        if (!offeredFirst) first_bid.reset();
    }
    if (status == 1 || status == 2) {
        playEffect();
        updateState();
    } else {
        removeEffect();
        common::setChildUnEnabled(false, plate);
        name->setVisible(true);
        again->setVisible(false);
    }
}

// The name and the button sit at the same spot, so exactly one of them is visible: the button at
// status 2, the name otherwise.
void DailySignItem::updateState() {
    const bool waits = get_status == 2;
    common::setChildUnEnabled(waits, plate);
    name->setVisible(!waits);
    again->setVisible(waits);
}

void DailySignItem::playEffect() {
    // Each refresh of a claimable or waiting cell comes through here, so the old effect goes
    // first; otherwise effects would pile up on the root.
    removeEffect();
    auto spine = common::createEffectSpine("E60514", {kS / 2, kS / 2});
    spine->setScale(kEffectScale);
    spine->setName("effect");
    root->addChild(spine, 5);
    effect = spine;
}

void DailySignItem::removeEffect() {
    // The node may already have gone with its parent, hence the check before it is detached. The
    // reference is dropped either way, which makes a repeated call harmless.
    if (engine::isLive(effect) && effect->getParent()) effect->removeFromParent();
    effect.reset();
}

void DailySignItem::touchHandler() {
    switch (get_status) {
        case 1:
            DailySignCtrl::getInstance().request14101();
            return;
        case 2:
            showTips();
            return;
        default:
            // A bid listed in CodeToAssets gets the asset tips even when the reward is marked as
            // an item. Only role equipment found in the item table has its durability filled in
            // afterwards.
            if (isAsset || base::Config::get("CodeToAssets")[bid].isText()) {
                common::TipsHelp::showAssetsTips(bid, num);
            } else {
                common::TipsHelp::showGoodsTips(bid);
                if (config::ItemTable::get(bid).isTable() &&
                    common::CommonGoodsType::isRoleEquip(bid))
                    BackPackCtrl::updateEquipTipsDurable(config::ItemTable::get(bid)["durable"]);
            }
    }
}

void DailySignItem::showTips() {
    common::CommonAlert::showLeftApply(
        "充值任意金额，可领取额外的签到奖励！", std::string("取消"),
        [](common::CommonAlert&) { goRecharge(); }, std::string("充值"));
}

void DailySignItem::goRecharge() {
    // Fired before a target is chosen, so the request to close other views precedes the opening of
    // the new one.
    services::GlobalEvent::getInstance().Fire(base::BaseView::CLOSE_OTHER_VIEW, {});
    const Value investDay = FeatureLinks::call("InvestModel.getCurDate");
    const GoalModel& goals = GoalCtrl::getInstance().getModel();
    // Only a number of 0 or less leads to the investment plan; a positive day or an answer that is
    // no number falls through to the goals.
    if (investDay.isNumber() && investDay.toNumber() <= 0) {
        FeatureLinks::call("InvestCtrl.openInvestPanel", {Value(true)});
    } else if (goals.getQitianStatus() == true) {
        GoalCtrl::getInstance().openGoalPanel(true, Value(1), Value(7));
    } else if (goals.getShisitianStatus() == true) {
        GoalCtrl::getInstance().openGoalPanel(true, Value(2), Value(14));
    } else {
        ChongzhiCtrl::getInstance().openChongzhiPanel();
    }
}

void DailySignItem::flyToBackPack() {
    // first_bid serves one flight and is then cleared. The claim of the first reward flies the
    // saved bid, and the next claim flies bid, by then the second reward.
    const int64_t shown = secondShown_ && first_bid ? *first_bid : bid;
    first_bid.reset();
    const engine::Vec2 at =
        cell && cell->getRoot() ? cell->getRoot()->convertToWorldSpace({37, 37}) : engine::Vec2{};
    fireShowGoods(shown, at);
}

void DailySignItem::setPosition(double x, double y) {
    root->setPosition(x, y);
}

bool DailySignItem::signedShown() const {
    return overlay && overlay->isVisible();
}

bool DailySignItem::againShown() const {
    return again && again->isVisible();
}

std::string DailySignItem::nameText() const {
    return name ? name->getString() : "";
}

// Releases the effect and the award icon only; the root stays attached to its parent.
void DailySignItem::DeleteMe() {
    removeEffect();
    if (cell) cell->DeleteMe();
}

}  // namespace game
