#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/widgets/layout.h"
#include "game/action/view/action_base_view.h"
#include "services/global_event.h"

namespace common {
class AwardItem;
}

namespace game {

// The sky-gift event page: the holiday's title, the rewards and countdown of the Halloween
// record the controller holds, and two buttons. It sends nothing.
class ActionSkyGiftView : public ActionBaseView {
  public:
    static void registerPanelTypes();

    ActionSkyGiftView(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                      std::vector<HolidaySummary> ranks_list = {});
    ~ActionSkyGiftView() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void onDataUpdate(bool fed);
    void showLeftTime(int64_t seconds);
    void updateGoodsItem(const engine::Value& list);
    void DeleteMe() override;

    std::vector<std::shared_ptr<common::AwardItem>> cells;
    engine::LayoutPtr strip;

  protected:
    void initView() override;
    void registerEvents() override;

  private:
    std::vector<services::GlobalEvent::Handle> evts_;
    std::vector<std::shared_ptr<common::CustomButton>> btns_;
};

}  // namespace game
