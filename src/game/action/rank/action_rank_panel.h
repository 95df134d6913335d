#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "common/common_background.h"
#include "services/global_event.h"

namespace engine {
class Layout;
class ScrollView;
}  // namespace engine

namespace game {

class ActionCtrl;
class ActionRankBaseView;

// The activity ranking window: a column of tabs, one per ranking holiday of the current
// group, and one page re-pointed to the chosen holiday. Made once by ActionCtrl; every
// opening builds it anew.
class ActionRankPanel : public common::CommonBackground,
                        public std::enable_shared_from_this<ActionRankPanel> {
  public:
    explicit ActionRankPanel(ActionCtrl* ctrl);
    ~ActionRankPanel() override;

    void openTabByName(std::optional<int64_t> panelType, std::optional<int64_t> bid);
    void changeTabBarIndex(int index);
    ActionRankBaseView* getViewByName(int64_t bid);
    void updateRedCirclePoint();

    ActionRankBaseView* currentPage() const { return pre_panel; }
    const std::shared_ptr<engine::ScrollView>& tabScroll() const { return tab_scroll; }
    // The column's last scroll target in percent (none since the opening).
    std::optional<double> scrolled_percent;

    ActionCtrl* ctrl = nullptr;
    std::optional<int64_t> holiday_bid, sec_holiday_bid, third_holiday_bid;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void openTabByData();
    void onSingleHoliday(int64_t bid, bool asked);
    void releasePages();
    void unbindEvents();

    std::shared_ptr<engine::ScrollView> tab_scroll;
    std::shared_ptr<engine::Layout> right_panel;
    std::map<int64_t, std::shared_ptr<ActionRankBaseView>> panel_list;
    ActionRankBaseView* pre_panel = nullptr;
    bool building_ = false;
    services::GlobalEvent::Handle single_evt = 0, reward_evt = 0;
};

}  // namespace game
