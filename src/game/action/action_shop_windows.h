#pragma once

#include <memory>

namespace game {

class ActionCtrl;
class ActionTreasurePanel;
class ActionTreasureBuyPanel;
class ActionExchangeShop;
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
    ~ActionShopWindows();

    ActionTreasurePanel& getTreasurePanel();
    ActionTreasureBuyPanel& getTreasureBuyPanel();
    ActionExchangeShop& getActionExShopPanel();
    ActionSkyTreasurePanel& getSkyTreasurePanel();
    ActionSkyTreasureReward& getSkyRewardPanel();
    ActionSkyTreasureSecretShop& getSecretShopPanel();
    ActionSkyTreasureSelectDiceView& getSkyTreasureSelectDiceView();
    ActionSkyTreasureStoryPanel& getSkyTreasureStoryPanel();
    TravelShopMainPanel& getTravelShop();

    ActionCtrl* ctrl;
    std::shared_ptr<ActionTreasurePanel> treasure_panel;
    std::shared_ptr<ActionTreasureBuyPanel> treasure_buy_panel;
    std::shared_ptr<ActionExchangeShop> exchange_shop;
    std::shared_ptr<ActionSkyTreasurePanel> skyTreasurePanel;
    std::shared_ptr<ActionSkyTreasureReward> skyRewardPanel;
    std::shared_ptr<ActionSkyTreasureSecretShop> secretShopPanel;
    std::shared_ptr<ActionSkyTreasureSelectDiceView> selectDiceView;
    std::shared_ptr<ActionSkyTreasureStoryPanel> storyPanel;
    std::shared_ptr<TravelShopMainPanel> travelShopPanel;
};

}  // namespace game
