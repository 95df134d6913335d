#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/action/rank/rank_tools.h"
#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace game {

class KaiFuExchangeItem;

// The opening-server exchange page: one row per gift pack of the holiday, bought for gold at
// the reduced price after a confirmation.
class ActionKaiFuExchange : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionKaiFuExchange(ActionCtrl* ctrl, engine::NodePtr parent, int64_t holidayBid);
    ~ActionKaiFuExchange() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void DeleteMe() override;
    const std::vector<std::shared_ptr<KaiFuExchangeItem>>& rows() const { return item_list; }

    rank::Effects item_effects;

  protected:
    void initData() override;
    void overrideView() override;
    void registerEvents() override;

  private:
    std::vector<std::shared_ptr<KaiFuExchangeItem>> item_list;
    services::GlobalEvent::Handle reward_evt = 0;
};

}  // namespace game
