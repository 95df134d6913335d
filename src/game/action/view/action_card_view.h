#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/action/view/action_base_view.h"
#include "game/action/view/action_page.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class RichLabel;
}  // namespace common
namespace engine {
class Layout;
}

namespace game {

// The month-card page: three cards (ingots at once, a daily return, a VIP privilege), the days
// left and the way to buy. Its state is the recharge feature's; the holiday record is not read.
class ActionCardView : public ActionPage {
  public:
    static constexpr double WIDTH = 878;
    static constexpr double HEIGHT = 553;
    static constexpr int64_t kPanelTypes[] = {15};
    static constexpr const char* MONTH_TIME_EVT = "ChongzhiEvent.MONTH_TIME_EVT";

    struct Variant {
        std::string title1, title2, card1, card2, card3, icon3, desc;
    };

    ActionCardView(ActionCtrl* ctrl, const engine::NodePtr& parent_wnd, int64_t holiday_bid);
    ~ActionCardView() override;

    engine::NodePtr rootWnd() const override { return root_wnd; }
    void setVisible(bool flag) override;
    void DeleteMe() override;
    std::optional<int64_t> getHolidayBid() const override { return holiday_bid; }
    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void setLeftDays();

    ActionCtrl* ctrl = nullptr;
    int64_t holiday_bid = 0;
    Variant resConf;
    bool isInited = false;
    engine::NodePtr root_wnd;
    std::shared_ptr<common::RichLabel> days_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> buy_btn;

  protected:
    void build() override;

  private:
    services::GlobalEvent::Handle timeEvt = 0;
};

// The month card and the permanent card side by side, each leading to the recharge window.
class ActionCardViewCZ : public ActionBaseView {
  public:
    static constexpr int64_t kPanelTypes[] = {16};

    ActionCardViewCZ(ActionCtrl* ctrl, engine::NodePtr parent_wnd, int64_t holiday_bid,
                     std::vector<HolidaySummary> ranks_list = {});
    ~ActionCardViewCZ() override;

    void setDataVo(const HolidayDetailPtr& record, bool asked) override;
    void DeleteMe() override;

    struct Card {
        std::shared_ptr<engine::Layout> node;
        std::shared_ptr<common::CustomButton> btn;
        std::shared_ptr<common::RichLabel> line1, line2;
    };
    std::vector<Card> item_list;

  protected:
    void initView() override;
};

void registerMonthCardPanelTypes();

}  // namespace game
