#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace game {

// The generic goal page of a timed event: the goals with their rewards and claim buttons, a
// progress line chosen by the event's arguments and, for growth events, a box with the current
// stage and a button to the growth screen.
class ActionRewardView : public ActionBaseView {
  public:
    // The panel types this page serves.
    static constexpr int64_t kPanelTypes[] = {1, 2, 4, 11};
    // Edition value: the single-recharge goals shown lie below it when set.
    static inline std::optional<int64_t> LIMIT_DANBI_VAL;
    // Adds the page's makers to the event window's table.
    static void registerPanelTypes();

    ActionRewardView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                     std::vector<HolidaySummary> ranks_list = {});
    ~ActionRewardView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void clearItem();
    void DeleteMe() override;

    const std::vector<std::shared_ptr<ActionRewardItem>>& rows() const { return item_list; }

    // ---- fields (the design's names)
    std::vector<std::shared_ptr<ActionRewardItem>> item_list;
    ActionRewardItem::Effects item_effects;
    std::optional<int64_t> visitStarNum;
    std::shared_ptr<base::SizedLabel> progress_label;
    std::shared_ptr<engine::Layout> numBg;
    std::shared_ptr<common::RichLabel> richNum;
    std::shared_ptr<common::CustomButton> btn;
    std::shared_ptr<base::SizedLabel> reward_source;
    std::shared_ptr<base::SizedLabel> reward_result;
    std::shared_ptr<base::SizedLabel> tips_label;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;
    void registerEvents() override;

  private:
    void applyFirstGoal(const HolidayDetail& record);
    void showBox(const std::string& markup, std::optional<const char*> button);
    void onJump();
    void onRewardSuccess(int64_t bid, int64_t aim);

    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
