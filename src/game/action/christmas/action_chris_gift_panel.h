#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/layout.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/action_reward_item.h"
#include "services/global_event.h"

namespace common {
class GoodsItem;
}

namespace game {

// The Christmas candy and goal-sprint page: the goal rows with their rewards, the day's
// progress, and one action button whose meaning follows the holiday (give candy, ask for
// candy, go to the sprint's feature).
class ActionChrisGiftPanel : public ActionBaseView {
  public:
    static constexpr double kListH = 276, kRowStep = 113, kRowH = 108;
    static void registerPanelTypes();
    // Whether a goal of holiday `bid` shows on the page.
    static bool showsAim(int64_t bid, const HolidayAim& aim);

    ActionChrisGiftPanel(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                         std::vector<HolidaySummary> ranks_list = {});
    ~ActionChrisGiftPanel() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void clearItem();
    void createCandyUI();
    void onCandyBtnTouch();
    void DeleteMe() override;

    std::vector<std::shared_ptr<ActionRewardItem>> item_list;
    ActionRewardItem::Effects item_effects;
    std::shared_ptr<base::SizedLabel> progress_label;
    std::shared_ptr<base::SizedLabel> done_label;
    std::shared_ptr<common::CustomButton> candy_btn;
    std::shared_ptr<common::RichLabel> count_line;
    engine::LayoutPtr count_box;
    std::shared_ptr<common::GoodsItem> candy_item;

  protected:
    void initData() override { item_list.clear(); }
    void overrideView() override;
    void registerEvents() override;

  private:
    void applySprint(int64_t bid);
    void applyProgress(const HolidayDetail& record);
    services::GlobalEvent::Handle reward_evt_ = 0;
};

}  // namespace game
