#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "game/action/view/kit/gathered_aims.h"
#include "game/action/view/kit/scroll_rows.h"
#include "services/global_event.h"

namespace game {

// The multi-counter reward page: the goals of every holiday of the multi-reward kind in one list
// of reward rows, under one progress counter. It draws once every holiday of the kind in the
// group has answered. Its rows are those in view, handed over as the player scrolls; a record
// pushed again redraws the rows of its own goals only.
class ActionMultiRewardView : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionMultiRewardView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                          std::vector<HolidaySummary> ranks_list = {});
    ~ActionMultiRewardView() override;

    void updateComboxHoliday(int64_t panelType, const HolidayDetailPtr& record,
                             bool asked) override;
    // Several records that came together: each joins the collected ones, then one draw.
    void setMultiDataVo(int64_t panelType, const std::vector<HolidayDetailPtr>& records,
                        bool asked) override;
    void setDataVo(const std::vector<HolidayDetailPtr>& list, bool asked);
    void clearItem();
    void DeleteMe() override;

    // The row on screen for a goal, none when it is out of view.
    ActionRewardItem* rowOf(int64_t holidayBid, int64_t aim) const;

    std::vector<HolidayDetailPtr> holiday_list;
    // The goals laid out, each with the holiday it came from, found by (holiday bid, aim).
    kit::GatheredAims aim_list;
    ActionRewardItem::Effects item_effects;
    kit::ScrollRows<ActionRewardItem> item_list;
    std::shared_ptr<base::SizedLabel> progress_label;
    std::shared_ptr<base::SizedLabel> tips_label;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;
    void registerEvents() override;

  private:
    // Keeps a record in the collected ones (replacing its bid's); whether all have come.
    bool collect(int64_t panelType, const HolidayDetailPtr& record);
    // The top part, the counter and the marks from the collected records.
    void showTop();
    void fillRow(ActionRewardItem& row, size_t pos);

    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
