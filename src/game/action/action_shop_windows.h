/*
 * Pairs each window getter with a HeldScreen slot of the same window type, all served by one
 * controller pointer. The window classes are only declared here, so including this header does not
 * pull in theirs.
 */
#pragma once

#include <memory>
#include "game/held_screen.h"

namespace game {

class ActionCtrl;
class ActionTreasurePanel;
class ActionTreasureBuyPanel;
class ActionExchangeShop;
class ActionTreasureShopPanel;
class ActionSkyTreasurePanel;
class ActionSkyTreasureReward;
class ActionSkyTreasureSecretShop;
class ActionSkyTreasureSelectDiceView;
class ActionSkyTreasureStoryPanel;
class TravelShopMainPanel;

// The windows ActionCtrl keeps for the crowd treasure, the dice hunt and the shops: each made
// on first use with the controller and kept for the run.
struct ActionShopWindows {
    explicit ActionShopWindows(ActionCtrl* c) : ctrl(c) {}
    // Defined out of line because the window types are incomplete here, and code that destroys a
    // window needs its full type.
    ~ActionShopWindows();

    ActionTreasurePanel& getTreasurePanel();
    ActionTreasureBuyPanel& getTreasureBuyPanel();
    ActionExchangeShop& getActionExShopPanel();
    ActionTreasureShopPanel& getTreasureShopPanel();
    ActionSkyTreasurePanel& getSkyTreasurePanel();
    ActionSkyTreasureReward& getSkyRewardPanel();
    ActionSkyTreasureSecretShop& getSecretShopPanel();
    ActionSkyTreasureSelectDiceView& getSkyTreasureSelectDiceView();
    ActionSkyTreasureStoryPanel& getSkyTreasureStoryPanel();
    TravelShopMainPanel& getTravelShop();

    // Declared before the slots, so it is set before they are built and, as members are destroyed
    // in reverse order, still there while they go.
    ActionCtrl* ctrl;
    HeldScreen<ActionTreasurePanel> treasure_panel;
    HeldScreen<ActionTreasureBuyPanel> treasure_buy_panel;
    HeldScreen<ActionExchangeShop> exchange_shop;
    HeldScreen<ActionTreasureShopPanel> treasure_shop;
    HeldScreen<ActionSkyTreasurePanel> skyTreasurePanel;
    HeldScreen<ActionSkyTreasureReward> skyRewardPanel;
    HeldScreen<ActionSkyTreasureSecretShop> secretShopPanel;
    HeldScreen<ActionSkyTreasureSelectDiceView> selectDiceView;
    HeldScreen<ActionSkyTreasureStoryPanel> storyPanel;
    HeldScreen<TravelShopMainPanel> travelShopPanel;
};

}  // namespace game
