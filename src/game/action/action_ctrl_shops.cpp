// The windows of the crowd treasure, the dice hunt and the shops: made on first use, reached
// by the openers through their links.
#include "base/feature_links.h"
#include "engine/core/director.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_shop_windows.h"
#include "game/action/action_treasure_events.h"
#include "game/action/shop/action_exchange_shop.h"
#include "game/action/shop/action_treasure_shop_panel.h"
#include "game/action/skytreasure/action_sky_treasure_panel.h"
#include "game/action/skytreasure/action_sky_treasure_reward.h"
#include "game/action/skytreasure/action_sky_treasure_secret_shop.h"
#include "game/action/skytreasure/action_sky_treasure_select_dice_view.h"
#include "game/action/skytreasure/action_sky_treasure_story_panel.h"
#include "game/action/travelshop/travel_shop_main_panel.h"
#include "game/action/treasure/action_treasure_buy_panel.h"
#include "game/action/treasure/action_treasure_panel.h"
#include "game/action/treasure/action_treasure_rule_tips.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

using action_parts::at;

}  // namespace

// Makes each shop, treasure and dice hunt window when its getter is first called, then keeps it
// for reuse. ActionCtrl reaches the windows through shopWindows(), which creates the holder just
// as late, so code that only closes or ends something tests shop_windows_ instead.
// configShopWindows drops the holder, and so does the reset hook it registers; the next opener
// then starts with new windows.
ActionShopWindows::~ActionShopWindows() = default;

ActionTreasurePanel& ActionShopWindows::getTreasurePanel() {
    if (!treasure_panel) treasure_panel = std::make_shared<ActionTreasurePanel>(ctrl);
    return *treasure_panel;
}

ActionTreasureBuyPanel& ActionShopWindows::getTreasureBuyPanel() {
    // New already gives the pointer the slot keeps, so this window doesn't go through made().
    if (!treasure_buy_panel) treasure_buy_panel = ActionTreasureBuyPanel::New(ctrl);
    return *treasure_buy_panel;
}

// Fills an empty slot once and returns the same window from then on. The window gets the
// controller as a plain pointer and doesn't own it.
template <class T>
static T& made(std::shared_ptr<T>& slot, ActionCtrl* ctrl) {
    if (!slot) slot = std::make_shared<T>(ctrl);
    return *slot;
}

ActionExchangeShop& ActionShopWindows::getActionExShopPanel() {
    return made(exchange_shop, ctrl);
}
ActionTreasureShopPanel& ActionShopWindows::getTreasureShopPanel() {
    return made(treasure_shop, ctrl);
}
ActionSkyTreasurePanel& ActionShopWindows::getSkyTreasurePanel() {
    return made(skyTreasurePanel, ctrl);
}
ActionSkyTreasureReward& ActionShopWindows::getSkyRewardPanel() {
    return made(skyRewardPanel, ctrl);
}
ActionSkyTreasureSecretShop& ActionShopWindows::getSecretShopPanel() {
    return made(secretShopPanel, ctrl);
}
ActionSkyTreasureSelectDiceView& ActionShopWindows::getSkyTreasureSelectDiceView() {
    return made(selectDiceView, ctrl);
}
ActionSkyTreasureStoryPanel& ActionShopWindows::getSkyTreasureStoryPanel() {
    return made(storyPanel, ctrl);
}
TravelShopMainPanel& ActionShopWindows::getTravelShop() {
    return made(travelShopPanel, ctrl);
}

void ActionCtrl::openSkyTreasureSelectDiceView(std::function<void(int64_t)> callback) {
    shopWindows().getSkyTreasureSelectDiceView().openPanelByCallBack(std::move(callback));
}

void ActionCtrl::closeSkyTreasureSelectDiceView() {
    // The slot is read directly, so closing never makes a picker; whether it is open isn't tested
    // here.
    if (shop_windows_ && shop_windows_->selectDiceView)
        shop_windows_->selectDiceView->closePicker();
}

// Has an effect only while the dice hunt window is open; otherwise there is no walk to finish.
void ActionCtrl::endSkyTreasureWalk() {
    if (shop_windows_ && shop_windows_->skyTreasurePanel &&
        shop_windows_->skyTreasurePanel->isOpen())
        shop_windows_->skyTreasurePanel->finishWalk();
}

ActionShopWindows& ActionCtrl::shopWindows() {
    if (!shop_windows_) shop_windows_ = std::make_shared<ActionShopWindows>(this);
    return *shop_windows_;
}

void ActionCtrl::configShopWindows() {
    // The windows of the last run go with the reset, while the services they unbind from
    // still live.
    static const bool hooked = [] {
        // The static makes this run once, however often configShopWindows is called, so the hook
        // isn't added twice. It looks the controller up when it fires instead of keeping this one.
        engine::Director::getInstance().addResetHook(
            "ActionCtrl.shopWindows", [] { ActionCtrl::self().shop_windows_.reset(); });
        return true;
    }();
    (void)hooked;
    // A repeated setup also lets go of the windows made since the last one.
    shop_windows_.reset();

    FeatureLinks::fill("ActionTreasureRuleTips.updateRuleData", [](const base::Args& a) {
        auto tips = ActionTreasureRuleTips::New(at(a, 0).toNumber(10));
        tips->open();
        // The tips are opened first and filled after that, so updateRuleData works on an open box.
        tips->updateRuleData(at(a, 1));
        // Returned as the TipsBox base, so the caller can handle the box without knowing its exact
        // type.
        return Value::object(std::static_pointer_cast<common::TipsBox>(tips));
    });
}

}  // namespace game
