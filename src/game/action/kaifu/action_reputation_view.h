#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
}

namespace game {

// The review event's page: the review reward and one button that first sends the player to
// the store's rating page (signing up for the reward) and later claims the reward.
class ActionReputationView : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionReputationView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionReputationView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    std::optional<int64_t> getAim() const { return aim; }
    void flyToBackPack();
    void onButton();
    void DeleteMe() override;

    std::optional<int64_t> aim, status;
    rank::Effects item_effects;
    // The claim guard.
    kit::ClaimLock is_geting;
    const std::vector<std::shared_ptr<common::AwardItem>>& cells() const {
        return items_list.cells();
    }

  protected:
    void initView() override;
    void registerEvents() override;

  private:
    void updateButton(std::optional<int64_t> state);

    std::shared_ptr<engine::Layout> reward_area;
    std::shared_ptr<common::CustomButton> btn;
    kit::RewardStrip items_list;
    services::GlobalEvent::Handle reward_evt = 0;
};

}  // namespace game
