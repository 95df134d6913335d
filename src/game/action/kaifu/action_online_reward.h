#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace common {
class AwardItem;
class RichLabel;
class TabBarButton;
}  // namespace common

namespace game {

// The online check-in: one tab per day aim and one for the extra gift, the selected aim's
// rewards, what it asks, and its claim.
class ActionOnlineReward : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // Aims from this number on are the extra gift.
    static constexpr int64_t kSpecialAim = 10000;
    // The state icon word of an aim.
    static std::string stateWord(int64_t aim, int64_t status);

    ActionOnlineReward(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                       std::vector<HolidaySummary> ranks_list = {});
    ~ActionOnlineReward() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    bool openTabByName(int64_t aim) override;
    void changeTabBarIndex(int index);
    void updateGoodsItem(const std::vector<HolidayAim::Item>& items);
    void clearItems();
    void updateBtnState(std::optional<int64_t> status);
    void flyToBackPack();
    void onClaim();
    void DeleteMe() override;

    int64_t specialAim = kSpecialAim;
    std::optional<int64_t> curSelectAim;
    kit::ClaimLock is_geting;
    kit::Effects item_effects;
    std::vector<std::shared_ptr<engine::ImageView>> cell_bgs;
    std::vector<std::shared_ptr<common::AwardItem>> cells;
    std::vector<std::shared_ptr<common::RichLabel>> names;
    size_t shown_cells = 0;
    std::shared_ptr<common::TabBarButton> tab_bar;
    std::shared_ptr<engine::ScrollView> tab_view;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> claim_btn;

  protected:
    void initData() override;
    void overrideView() override;
    void registerEvents() override;

  private:
    void createTabBar();
    void createTabUi();
    int64_t dayCount() const;
    const HolidayAim* findAim(int64_t aim) const;
    std::shared_ptr<engine::Layout> strip_;
    // The reward cells' row inside the strip: it scrolls when more cells come than it shows.
    std::shared_ptr<engine::ScrollView> rewards_;
    int64_t reward_evt_ = 0;
};

}  // namespace game
