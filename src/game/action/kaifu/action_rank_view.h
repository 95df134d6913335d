#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/action/kaifu/action_rank_base.h"
#include "services/global_event.h"

namespace game {

// The opening-server ranking page: under the base's top, one list that holds first the
// ranking's reward tiers (paid out by the server) and then the linked holiday's tiers, which
// the player claims.
class ActionRankView : public ActionRankBase {
  public:
    static void registerPanelTypes();

    ActionRankView(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid,
                   std::vector<HolidaySummary> ranksList);
    ~ActionRankView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setSecDataVo(const HolidayDetailPtr& record, bool asked) override;
    void updateDataVo();
    void updateRankData(const engine::Value& list);
    void clearItem();

    const std::vector<std::shared_ptr<ActionRankItem>>& rows() const { return item_list; }
    std::shared_ptr<engine::ScrollView> scroll_view;
    rank::Effects item_effects;
    // The list's last scroll target in percent (none before the first).
    std::optional<double> scrolled_percent;

  protected:
    void initData() override;
    void overrideView() override;
    void registerEvents() override;
    void onDelete() override;

  private:
    ActionRankItem* linkedRowOfAim(int64_t aim) const;

    std::vector<std::shared_ptr<ActionRankItem>> item_list;
    services::GlobalEvent::Handle get_reward_evt = 0;
};

}  // namespace game
