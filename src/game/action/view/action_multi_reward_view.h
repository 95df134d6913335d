#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace game {

// The multi-counter reward page: the goals of every holiday of the multi-reward kind in one list
// of reward rows, under one progress counter. It draws once every holiday of the kind in the
// group has answered.
class ActionMultiRewardView : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionMultiRewardView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                          std::vector<HolidaySummary> ranks_list = {});
    ~ActionMultiRewardView() override;

    void updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                             bool asked) override;
    void setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked);
    void clearItem();
    void DeleteMe() override;

    // A goal with the holiday it came from.
    struct TaggedAim {
        HolidayAim aim;
        int64_t holiday_bid = 0;
    };
    std::vector<HolidayDetailPtr> holiday_list;
    std::vector<TaggedAim> aim_list;
    ActionRewardItem::Effects item_effects;
    std::vector<std::shared_ptr<ActionRewardItem>> item_list;
    std::shared_ptr<base::SizedLabel> progress_label;
    std::shared_ptr<base::SizedLabel> tips_label;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;
    void registerEvents() override;

  private:
    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
