/*
 * Declares the lap-reward popup and the row it is made of. The popup keeps its rows in a map by
 * number beside the reward data they are drawn from, and a row keeps its own record next to the
 * widgets that show it. Both hold the controller as a plain pointer, so neither keeps it alive.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class AwardItem;
class CustomButton;
}  // namespace common

namespace game {

class ActionCtrl;

// One lap-reward row, 624 x 84: the lap condition, up to three reward cells and its claim
// button.
class ActionSkyTreasureRewardItem
    : public std::enable_shared_from_this<ActionSkyTreasureRewardItem> {
  public:
    static constexpr double WIDTH = 624;
    static constexpr double HEIGHT = 84;
    // A row must be owned by a shared_ptr before shared_from_this or weak_from_this can work on
    // it.
    static std::shared_ptr<ActionSkyTreasureRewardItem> New(ActionCtrl* ctrl);
    void updateInfo(const engine::Value& record);
    // The reference points into the row, so it is good while the row lives and shows whatever
    // rewardInfo holds at the time.
    const engine::Value& getRewardInfo() const { return rewardInfo; }
    void updateBtnState(int64_t status);
    void flyToBackPack();
    void DeleteMe();

    ActionCtrl* ctrl = nullptr;
    engine::Value rewardInfo;
    engine::Value itemListInfo;
    engine::LayoutPtr root;
    std::shared_ptr<base::SizedLabel> titleLabel, dianLabel;
    std::vector<std::shared_ptr<common::AwardItem>> items_list;
    std::shared_ptr<common::CustomButton> btn;
    std::string btn_text;
};

// The lap-reward popup of the dice hunt: asks the rows on every opening and lists them one
// after the other.
class ActionSkyTreasureReward : public base::BaseView,
                                public std::enable_shared_from_this<ActionSkyTreasureReward> {
  public:
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 550;
    static constexpr double kListHeight = 410;
    // A row is 84 high, so this step leaves a gap of 3. Five rows take 4 * 87 + 84 = 432, more
    // than the list's 410, so the fifth is partly out of view until scrolled.
    static constexpr double kRowStep = 87;
    static constexpr double kRowDelay = 0.1;

    explicit ActionSkyTreasureReward(ActionCtrl* ctrl);
    ~ActionSkyTreasureReward() override;
    void updateRewardItems();

    ActionCtrl* ctrl = nullptr;
    std::map<int, std::shared_ptr<ActionSkyTreasureRewardItem>> itemList;
    engine::Value turnRewardInfo;
    engine::ScrollViewPtr scroll;

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void addRows(int i, int64_t n, double height, double start);

    std::vector<services::GlobalEvent::Handle> events;
    uint64_t serial_ = 0;
};

}  // namespace game
