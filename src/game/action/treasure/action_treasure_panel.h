#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace game {

class ActionCtrl;
class ActionTreasureView;
class ActionTreasureRecordView;

// The crowd treasure window: tabs for the front page, one zone per grade, the own orders and
// the exchange, with the countdown to the current period's draw as mm:ss:xx.
class ActionTreasurePanel : public common::CommonBackground,
                            public std::enable_shared_from_this<ActionTreasurePanel> {
  public:
    static constexpr double kReaskSeconds = 3;
    static constexpr double kTabWidth = 62;
    static constexpr double kTabHeight = 111;
    static constexpr double kTabSpace = 5;
    static constexpr double kTabTitleSize = 20;
    static constexpr double kTabOffsetX = -4;  // the tabs tuck under the frame's right edge
    static constexpr double kTabTop = 80;
    static constexpr double kOffsetX = -25;  // the frame stands left of the screen centre

    explicit ActionTreasurePanel(ActionCtrl* ctrl);
    ~ActionTreasurePanel() override;

    void openTabByName(const std::string& name, const engine::Value& itemBid = {});
    void changeTabBarIndex(int index);
    void requireProtocalByTab(const std::string& name);
    // The per-frame draw countdown, restarted.
    void setTimeLessCount();
    // The selected tab's name; empty while the window has no tab bar.
    std::string getTabName() const;
    // The tab names in bar order.
    const std::vector<std::string>& tabNames() const { return tab_names; }
    // The six digits as shown.
    std::string countdownText() const;

    const std::shared_ptr<ActionTreasureView>& getOrderPage() const { return order_page; }
    const std::shared_ptr<ActionTreasureRecordView>& getRecordPage() const { return record_page; }
    const std::shared_ptr<common::TabSelectBar>& getTabBar() const { return tabBar; }

    ActionCtrl* ctrl = nullptr;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;
    void viewAutoSize() override;

  private:
    void countdownFrame();

    std::vector<std::string> tab_names;
    std::shared_ptr<common::TabSelectBar> tabBar;
    engine::Value pending_item_bid;
    std::shared_ptr<ActionTreasureView> order_page;
    std::shared_ptr<ActionTreasureRecordView> record_page;
    engine::NodePtr exchange_page;
    engine::NodePtr pre_panel;
    engine::NodePtr count_node;
    std::array<std::shared_ptr<base::SizedLabel>, 6> digits;
    int64_t last_second = -1;
    int64_t hundredths = 0;
    uint64_t count_id = 0;
    services::GlobalEvent::Handle pages_evt = 0;
};

}  // namespace game
