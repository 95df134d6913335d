#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_background.h"
#include "engine/widgets/scroll_view.h"
#include "game/daily/daily_cell.h"
#include "game/daily/daily_huoli_step.h"
#include "game/daily/daily_vo.h"
#include "services/global_event.h"
#include "services/time_zone.h"

namespace engine {
class LoadingBar;
}
namespace common {
class CustomButton;
class ItemButtons;
}  // namespace common

namespace game {

class AutomateNumItem;
class DailyCtrl;
class DailyData;

// The three tab lists of the daily window, and which tabs show a red dot.
struct DailyTabLists {
    std::vector<DailyEntryPtr> limited;  // XSHD
    std::vector<DailyEntryPtr> daily;    // RCHD
    std::vector<DailyEntryPtr> coming;   // JJKQ
    bool limitedDot = false;
    bool dailyDot = false;
};

// What the tab lists depend on beside the entries: the role and the clock.
struct DailyListContext {
    int64_t roleLevel = 1;
    bool hasGuild = false;
    bool hasObject = false;
    int64_t worldLevel = 0;
    services::CalendarTime clock;  // the server time in the client's zone
};

// The daily window: the activities in three tabs (and a fourth that opens the weekly
// calendar), the vitality and its reward track, the double-point row and a clock.
class DailyPanel : public common::CommonBackground,
                   public std::enable_shared_from_this<DailyPanel> {
  public:
    static constexpr double kContentWidth = 1053;
    static constexpr double kContentHeight = 575;
    static constexpr double kListWidth = 835;
    static constexpr double kListHeight = 416;
    static constexpr double kBarWidth = 817;
    static constexpr double kCellStep = 0.05;

    static std::shared_ptr<DailyPanel> New(DailyCtrl& ctrl);
    explicit DailyPanel(DailyCtrl& ctrl);
    ~DailyPanel() override;

    void update();
    std::vector<DailyEntryPtr> getDataList();
    static std::vector<DailyEntryPtr> sortCellData(std::vector<DailyEntryPtr> list);
    void managerVoHuoLiData(const DailyEntryPtr& entry) const;
    // The local state of an entry by the time of day (writes into the shared record).
    static void manageLocalVo(DailyEntry& entry, const DailyListContext& ctx);
    // The three lists from the kept entry lists, in their order.
    DailyTabLists buildLists(const DailyListContext& ctx) const;
    void cacheData(int64_t tab);
    void selectedCellHandler(DailyCell& cell);
    void setRewardData(const std::vector<HuoliStepPtr>& steps);
    void updateReward(const std::vector<int64_t>& claimed);

    // ---- for the screen's readers
    int64_t currentTab() const { return curType; }
    engine::ScrollViewPtr currentList() const { return curView; }
    // The cells of the current tab.
    const std::vector<DailyCellPtr>& cells() const;
    const std::vector<DailyHuoliStepPtr>& steps() const { return reward_list; }
    bool isFilling() const { return filling_; }
    const std::shared_ptr<common::ItemButtons>& getTabBar() const { return tab_bar; }
    const std::shared_ptr<AutomateNumItem>& doubleRow() const { return double_item; }
    DailyListContext context() const;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void layoutBase();
    void createButtonItems(const engine::NodePtr& parent);
    void bindEvents();
    void clearEvent(services::GlobalEvent::Handle& handle);
    void onListsArrived();
    void fillCell(size_t index, uint64_t serial);
    void updateClock();
    void showExplain(const engine::Vec2& at, bool vitality);

    DailyCtrl& ctrl;
    DailyData* model = nullptr;
    bool isCompleted = false;
    int64_t curType = 1;
    engine::ScrollViewPtr curView;
    std::map<int64_t, engine::ScrollViewPtr> views;
    std::set<int64_t> hasUpdateTypes;
    std::optional<int64_t> selectedId;
    bool hasSelected = false;
    std::weak_ptr<DailyCell> curSelectedCell;
    bool isDailyCalled = false;
    bool isHuoliCalled = false;
    std::vector<DailyEntryPtr> activityData;
    std::vector<DailyEntryPtr> dailyData;
    std::vector<DailyHuoliStepPtr> reward_list;
    std::vector<int64_t> huili_list;

    engine::LayoutPtr content;
    engine::LayoutPtr listArea;
    std::shared_ptr<common::ItemButtons> tab_bar;
    base::SizedLabelPtr clockLabel;
    base::SizedLabelPtr huoliValue;
    std::shared_ptr<AutomateNumItem> double_item;
    engine::LayoutPtr track;
    std::shared_ptr<engine::LoadingBar> bar;
    engine::LayoutPtr marker;
    base::SizedLabelPtr markerLabel;

    // The filling of the current tab: its entries, cells and the serial that ends a filling
    // a later update() replaced.
    std::vector<DailyEntryPtr> filling;
    std::map<int64_t, std::vector<DailyCellPtr>> cells_;  // by tab
    uint64_t fillSerial_ = 0;
    bool filling_ = false;
    double innerHeight_ = 0;

    services::GlobalEvent::Handle step_eventId = 0;
    services::GlobalEvent::Handle daily_data_change = 0;
    services::GlobalEvent::Handle houli_data_change = 0;
    services::GlobalEvent::Handle houli_step_change = 0;
    services::GlobalEvent::Handle can_double_evt = 0;
};

}  // namespace game
