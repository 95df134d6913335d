#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

// An event played elsewhere: its title, rule, time and first rewards, and one button (the
// event's banner) that jumps where `client_reward` names.
class ActionDescView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // The jumps of the button.
    static const std::vector<kit::JumpEntry>& jumps();

    ActionDescView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                   std::vector<HolidaySummary> ranks_list = {});
    ~ActionDescView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void updateDescLabel();
    void updateGoodsItem(const std::vector<HolidayAim::Item>& items);
    void onJump();
    void DeleteMe() override;

    kit::Effects item_effects;
    kit::RewardStrip reward_strip;
    std::shared_ptr<common::CustomButton> jump_btn;

  protected:
    void initView() override;
    void overrideView() override;
    void registerEvents() override;

  private:
    std::shared_ptr<engine::Layout> strip_;
};

}  // namespace game
