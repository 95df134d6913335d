#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/view/kit/paged_lines.h"
#include "game/paid_requests.h"

namespace base {
class SizedLabel;
}
namespace common {
class CommonAssetItem;
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class Sprite;
}

namespace game {

class ActionCtrl;
class ActionSkyTreasureMap;

// The body of the dice hunt window: the board, the countdown, points and laps, recent events,
// the secret-shop and lucky-die buttons, and the one-die and ten-dice throws with their prices.
class ActionSkyTreasureView : public std::enable_shared_from_this<ActionSkyTreasureView> {
  public:
    static constexpr int txt_one_page_num = 3;
    static constexpr double kRecordWidth = 336;
    static constexpr double kRecordHeight = 104;
    static constexpr double kDieDelay = 1;
    static constexpr double kDieTimeout = 2;

    // How a throw pays: 1 items for both, 2 items for one die and gold for ten, 3 gold for both.
    static int costTypeOf(int64_t held, int64_t once, int64_t ten);
    // The gold price of n dice with `todayTimes` thrown today, rounded up.
    static int64_t goldPrice(int64_t n, int64_t todayTimes);
    // Discounted dice left today.
    static int64_t discountLeft(int64_t todayTimes);
    // One recent event's line; the player's name goes in as text.
    static std::string recordText(const engine::Value& record);

    static std::shared_ptr<ActionSkyTreasureView> New(ActionCtrl* ctrl,
                                                      const engine::NodePtr& parent);
    ~ActionSkyTreasureView();
    ActionSkyTreasureView() = default;
    ActionSkyTreasureView(const ActionSkyTreasureView&) = delete;
    ActionSkyTreasureView& operator=(const ActionSkyTreasureView&) = delete;

    void updateSkyTreasureInfo();
    void updateScoreTurnData();
    void updateRewardBtn();
    void updateSecretShopList();
    void updateCostMatrial();
    void updateAwardList();
    void createTxtOnePageItem();
    void setLessTime(int64_t seconds);
    void playTouZiEffect(int64_t times, int64_t point);
    void moveIconToPosition(const std::string& code, std::function<void()> callback = {});
    void clickTouziBtnFunc(int64_t times);
    void clickLuckDice();
    void clickShop(size_t index);
    // Ends a walk in play at once (the play guard ran out).
    void finishWalk();
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    int costType = 3;
    int64_t playTouziTimes = 0;
    int64_t playTouziPoint = 0;
    engine::Value record_server;
    // The events, txt_one_page_num at a time.
    kit::PagedLines txt_lines{{txt_one_page_num, 10, {0, 1}, 316, 6, 6, "record_"}};
    std::shared_ptr<ActionSkyTreasureMap> gridMap;
    engine::LayoutPtr root, bottomPanel;
    engine::ScrollViewPtr record_scroll;
    std::shared_ptr<base::SizedLabel> record_label, scoreLabel, roundLabel, luckBoxLabel;
    std::shared_ptr<common::RichLabel> time_label, discountLabel, oneCostLabel, tenCostLabel;
    std::shared_ptr<engine::Sprite> oneCostIcon, tenCostIcon;
    std::shared_ptr<common::CustomButton> compareBtn, rewardBtn, oneTimeBtn, tenTimeBtn, luckBoxBtn;
    struct ShopSlot {
        std::shared_ptr<common::CustomButton> btn;
        std::shared_ptr<base::SizedLabel> label;
    };
    std::vector<ShopSlot> secretShopList;
    engine::NodePtr touziEffect;

  private:
    void build(const engine::NodePtr& parent);
    void throwPaid(int64_t times);
    // What a throw of `times` dice costs now (gold, or the free form); nullopt while one plays.
    std::optional<PaidRequests::Quote> throwQuote(int64_t times) const;
    // The secret-shop warning before a throw or a lucky die while a shop is open.
    bool warnOpenShop(std::function<void()> goOn);

    void unbindGold();
    // The rolling die lands at once: its throw goes to the board.
    void landRollingDie();

    // A die still rolling: the throw its answer tells, handed to the board when it lands.
    struct RollingDie {
        int64_t times = 0;
        int64_t point = 0;
        engine::Value answer;
    };
    std::optional<RollingDie> rolling_;
    uint64_t die_serial_ = 0;

    std::unique_ptr<common::CommonAssetItem> goldValue;
    void* gold_role_ = nullptr;  // the role record the gold binding is on
    int64_t gold_evt_ = 0;
};

}  // namespace game
