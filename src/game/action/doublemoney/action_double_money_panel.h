#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/common_background.h"
#include "game/action/action_festival_tools.h"
#include "game/action/holiday_vo.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class ActionCtrl;

// The recharge rebate window of holiday 1017 (or 91017): time left, rule text, one row per
// recharge size with the rebates still to claim, and the way to recharge.
class ActionDoubleMoneyPanel : public common::CommonBackground,
                               public std::enable_shared_from_this<ActionDoubleMoneyPanel> {
  public:
    static constexpr int kRows = 4;

    explicit ActionDoubleMoneyPanel(ActionCtrl* ctrl);
    ~ActionDoubleMoneyPanel() override;

    void setDataVo(const HolidayDetailPtr& record);
    void renderContent(const std::vector<HolidayAim>& aims);
    void setLessTime(int64_t seconds);
    // The holiday the window asks: 1017 or its twin, by the opening-day schedule.
    int64_t holidayBid() const;

    ActionCtrl* ctrl = nullptr;
    std::vector<engine::NodePtr> descBg;
    std::vector<std::shared_ptr<common::RichLabel>> richLabel;
    std::shared_ptr<base::SizedLabel> time_desc_label;
    std::shared_ptr<base::SizedLabel> time_label;
    common::CountdownTo countdown_;
    std::shared_ptr<base::SizedLabel> rule_label;

    // The window's own frame: art, close button and the content area the rows go in.
    festival::OwnFrame frame;
    static constexpr engine::Size kPanel{1086, 660};

  protected:
    void createRootWnd() override;
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    std::shared_ptr<common::CustomButton> goBtn;
    services::GlobalEvent::Handle get_single_evt = 0;
};

}  // namespace game
