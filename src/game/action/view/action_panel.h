#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/common_background.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/action/holiday_vo.h"
#include "game/action/view/action_page.h"
#include "services/global_event.h"

namespace engine {
class ScrollView;
}

namespace game {

class ActionCtrl;

// The tabbed event window: one tab per holiday of the current activity group in a column on
// the left, the selected holiday's page on the right. It keeps no event data; pages are made
// on the first selection of their tab and kept until the window closes.
class ActionPanel : public common::CommonBackground,
                    public std::enable_shared_from_this<ActionPanel> {
  public:
    static constexpr const char* kPanelTag = "actionPanel";
    // Edition switches of the rating tab (panel type 14): hidden, or shown from a role level.
    static inline bool NO_EVALUATION = false;
    static inline std::optional<int64_t> EVALUATION_LEV;

    explicit ActionPanel(ActionCtrl* ctrl);
    ~ActionPanel() override;

    // Opens the window when it is not open, then selects the tab of panelType and/or bid.
    void openTabByName(std::optional<int64_t> panelType, std::optional<int64_t> bid);
    // Shows the page of the tab at `index` (from 1) and asks its data.
    void changeTabBarIndex(int index);
    // The page of a tab's holiday, made on first use; null without a page class.
    ActionPage* getViewByName(int64_t bid);
    void openTabByData();
    void updateRedCirclePoint();

    ActionPage* currentPage() const { return pre_panel; }
    const std::shared_ptr<engine::ScrollView>& tabScroll() const { return tab_scroll; }

    ActionCtrl* ctrl = nullptr;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void onSingleHoliday(int64_t bid, bool asked);
    void onMultiHoliday(const engine::Value& list, bool asked);
    void bindEvents();
    void unbindEvents();
    void releasePages();

    engine::NodePtr page_area;
    std::shared_ptr<engine::ScrollView> tab_scroll;
    std::map<int64_t, std::shared_ptr<ActionPage>> panel_list;
    ActionPage* pre_panel = nullptr;
    std::map<int64_t, std::vector<HolidaySummary>> specially_types;
    std::map<int64_t, int64_t> specially_type_bid;
    bool building_ = false;
    services::GlobalEvent::Handle single_evt_ = 0;
    services::GlobalEvent::Handle reward_evt_ = 0;
    services::GlobalEvent::Handle multi_evt_ = 0;
};

}  // namespace game
