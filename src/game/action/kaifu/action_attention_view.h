#pragma once

#include <cstdint>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/kit/page_kit.h"

namespace game {

// How to earn the two follow-us gifts, with what each holds; nothing is claimed here.
class ActionAttentionView : public ActionBaseView {
  public:
    static void registerPanelTypes();
    // The texts of a section (1 or 2) for the edition.
    static std::string sectionText(int section, bool tw);

    ActionAttentionView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                        std::vector<HolidaySummary> ranks_list = {});
    ~ActionAttentionView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void updateGoodsItem(int section, const std::vector<HolidayAim::Item>& items);
    void clearItem();
    void DeleteMe() override;

    kit::Effects item_effects;
    kit::RewardStrip item_list[2];

  protected:
    void initData() override;
    void createTopContainer() override;
    void overrideView() override;
};

}  // namespace game
