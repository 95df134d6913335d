#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace engine {
class ImageView;
}

namespace game {

// One exchange: the cost items with the owned counts, the allowance, the rewards and the
// exchange button.
class ActionMultiExItem : public std::enable_shared_from_this<ActionMultiExItem> {
  public:
    static constexpr double WIDTH = 873;
    static constexpr double HEIGHT = 87;
    static constexpr size_t kMaxCosts = 5;
    // Made through New: its touch reaches it through its holder.
    static std::shared_ptr<ActionMultiExItem> New(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                                  int64_t holiday_bid);

    ActionMultiExItem(ActionCtrl* ctrl, const engine::NodePtr& parent, int64_t holiday_bid);
    ~ActionMultiExItem();
    ActionMultiExItem(const ActionMultiExItem&) = delete;
    ActionMultiExItem& operator=(const ActionMultiExItem&) = delete;

    void updateHolidayVo(const HolidayAim& aim, const kit::Effects& marks);
    std::optional<int64_t> getAim() const;
    void flyToBackPack() const { rewards.flyToBag(); }
    void onExchange();
    void setVisible(bool flag);
    void setPosition(double x, double y);

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    std::optional<HolidayAim> holiday_vo;
    // Every cost of the row stands on it: an exchange that would take a cost the row does not
    // show (one naming no item, one past the row's room) is refused.
    bool costs_shown = true;
    kit::ClaimLock is_geting;
    kit::RewardStrip costs, rewards;
    std::vector<std::shared_ptr<engine::ImageView>> pluses;
    std::shared_ptr<base::SizedLabel> allowance;
    std::shared_ptr<common::CustomButton> btn;

  private:
    std::shared_ptr<engine::Layout> root;

  private:
    void bindTouch();
};

// An exchange list of the merged-server events: items from the bag for rewards, once per tap.
class ActionMultiExchange : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionMultiExchange(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                        std::vector<HolidaySummary> ranks_list = {});
    ~ActionMultiExchange() override;

    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void DeleteMe() override;

    kit::RowPool<ActionMultiExItem> item_list;
    kit::Effects item_effects;
    std::shared_ptr<base::SizedLabel> done_hint;

  protected:
    void overrideView() override;
    void registerEvents() override;

  private:
    int64_t reward_evt_ = 0;
};

}  // namespace game
