#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/rank/action_rank_base_view.h"
#include "game/action/rank/rank_tools.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}

namespace game {

class ActionRankItem;

// The one page of the activity ranking window: under the base's top, one list that joins the
// tiers of the ranking holiday (issued by the server) with those of its linked and third
// holidays, which the player claims row by row.
class ActionRankRightView : public ActionRankBaseView {
  public:
    ActionRankRightView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t bid);
    ~ActionRankRightView() override;

    void setDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void setSecDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void setThirdDataVo(const HolidayDetailPtr& detail, bool asked) override;
    void clearThirdDataVo() override { holiday_third_vo.reset(); }
    void updateDataVo(bool asked);
    void updateRankData(const engine::Value& rankList);
    void clearItem();

    const std::vector<std::shared_ptr<ActionRankItem>>& rows() const { return item_list; }
    HolidayDetailPtr holiday_vo, holiday_sec_vo, holiday_third_vo;
    rank::Effects item_effects;
    std::shared_ptr<engine::ScrollView> scroll_view;
    std::optional<double> scrolled_percent;

  protected:
    void initData() override;
    void overrideView() override;
    void registerEvents() override;
    void onDelete() override;

  private:
    bool hasThird() const { return third_holiday_bid.has_value(); }
    bool readyToRebuild() const;
    ActionRankItem* rowOfAim(size_t from, int64_t aim) const;
    void refreshRows(const HolidayDetailPtr& detail, size_t from);

    std::vector<std::shared_ptr<ActionRankItem>> item_list;
    services::GlobalEvent::Handle get_reward_evt = 0;
};

}  // namespace game
