#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/rank/action_rank_base_view.h"
#include "game/action/rank/rank_tools.h"
#include "services/global_event.h"

namespace engine {
class LoadingBar;
class ScrollView;
}  // namespace engine
namespace common {
class AwardItem;
}

namespace game {

class ActionLianChongItem;

// The continuous-recharge page: one card per day in a horizontal strip, a progress bar with
// one marker per day, and the grand reward of the linked holiday with its claim button.
class ActionLianChong : public ActionRankBaseView {
  public:
    static void registerPanelTypes();

    ActionLianChong(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionLianChong() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setSecDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setTimeFormatString(int64_t seconds) override;
    void flyToBackPack();

    // The bar's fill in percent; none when the event has fewer than two days.
    std::optional<double> barPercent() const { return bar_percent; }
    const std::vector<std::shared_ptr<ActionLianChongItem>>& cards() const { return days_list; }
    const std::vector<engine::NodePtr>& markers() const { return stone_list; }
    std::optional<double> scrolled_percent;

    HolidayDetailPtr holiday_vo, holiday_sec_vo;
    rank::Effects item_effects, sec_item_effects;
    // The claim guard.
    kit::ClaimLock is_geting;

  protected:
    void initData() override;
    void initView() override;
    void registerEvents() override;
    void onDelete() override;

  private:
    void updateBigButton(std::optional<int64_t> status);
    void onBigButton();

    std::shared_ptr<engine::ScrollView> day_strip;
    std::shared_ptr<engine::LoadingBar> bar;
    std::shared_ptr<engine::Layout> bar_area, reward_row;
    std::shared_ptr<engine::TextAtlas> days_num;
    std::shared_ptr<common::CustomButton> big_btn;
    std::vector<std::shared_ptr<ActionLianChongItem>> days_list;
    std::vector<engine::NodePtr> stone_list;
    kit::RewardStrip item_list;
    std::optional<double> bar_percent;
    services::GlobalEvent::Handle reward_evt = 0;
};

}  // namespace game
