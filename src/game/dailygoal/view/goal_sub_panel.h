/*
 * Declares the goals panel as one layout node that owns its tabs, scroll view, offer unit and
 * progress icons through shared pointers, and reads its goals through a reference to a model owned
 * elsewhere. The page, day and group numbers record which part is selected, and the read-only
 * accessors expose them with the widgets. Event handles and a timer ticket are kept as members,
 * because both must be given back when the panel is torn down.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
class LoadingBar;
}  // namespace engine
namespace common {
class ScrollVerticalView;
class TabSelectBar;
}  // namespace common

namespace game {

// Forward declarations are enough here, since the class holds these types only by pointer or
// reference. Code that calls into them has to include their own headers.
class GoalBuyUnit;
class GoalModel;

// The goals window's content: the day tabs of the shown half, the group tabs of the shown day,
// the rows of the shown group (or the day's offer), the half's progress targets and the time
// left. It redraws on the feature's events and asks the controller for every change.
class GoalSubPanel : public engine::Layout {
  public:
    static constexpr double kWidth = 1053;
    static constexpr double kHeight = 576;
    static constexpr double kBarWidth = 221;

    static std::shared_ptr<GoalSubPanel> create();
    GoalSubPanel();
    const char* kind() const override { return "GoalSubPanel"; }

    // Both arguments are int64_t, so a call with page and day swapped still compiles.
    void openDayPage(int64_t page, int64_t day);
    void openGroupByIndex(const engine::Value& group);
    void showTabView();
    void checkTabBarStyle(bool former);
    void changeProgressTarget(const engine::Value& targets);
    void checkProgressTarget();
    void playFingerEffectByTarget(bool show, const engine::NodePtr& icon = nullptr);
    void checkDailyTime();
    void showActTime(int64_t endTime);
    static std::string getTimeStr(int64_t endTime);
    void showHotIcon();
    void showGroupHotIcon();
    void registerNotifer(bool on);
    void DeleteMe();

    // ---- for the window and the tests
    int64_t getPage() const { return page; }
    int64_t getCurDay() const { return curDay; }
    int64_t getCurGroup() const { return curGroup; }
    // The raw pointers from these accessors are borrowed: they are null while the panel holds no
    // such widget, and must not be kept longer than the panel's own shared pointer.
    common::TabSelectBar* getFormerTab() const { return formerTab.get(); }
    common::TabSelectBar* getLatterTab() const { return latterTab.get(); }
    common::TabSelectBar* getGroupTab() const { return groupTab.get(); }
    common::ScrollVerticalView* getCellScroll() const { return cellScroll.get(); }
    GoalBuyUnit* getBuyUi() const { return buyUi.get(); }
    std::string timeText() const;
    double fillPercent() const;
    bool fillShown() const;
    // Keeps the three nodes of one progress target together, so one list position reaches all of
    // them.
    struct TargetIcon {
        std::shared_ptr<engine::ImageView> icon;
        std::shared_ptr<base::SizedLabel> count;
        std::shared_ptr<engine::ImageView> got;
    };
    // Returns the live list, not a copy, so references into it break when the panel refills it or
    // goes away.
    const std::vector<TargetIcon>& targetIcons() const { return targetIconList; }
    size_t shownTargets() const { return showTargetList.size(); }
    // The target the pointing effect sits on (from 1), 0 when hidden.
    int fingerTarget() const;

  private:
    void build();
    std::shared_ptr<common::TabSelectBar> makeDayTab(const engine::Value& entries, int offset);
    void chooseDay(common::TabSelectBar& bar, int64_t day, int offset);
    void showDay(int position, int offset);
    void showGroup(int64_t group);
    void onTargetTouch(size_t index, const engine::Vec2& point);
    int64_t targetCount() const;
    void stopTimer();

    // A reference member is bound once in the constructor and can't be changed, so the model must
    // outlive the panel.
    GoalModel& model;
    engine::Value subList;
    engine::Value formerD;
    engine::Value latterD;
    std::shared_ptr<common::TabSelectBar> formerTab;
    std::shared_ptr<common::TabSelectBar> latterTab;
    std::shared_ptr<common::TabSelectBar> groupTab;
    engine::LayoutPtr dayHolder;
    // Page, day and group start at 1, so the accessors report 1 before anything is opened.
    int64_t page = 1;
    int64_t curDay = 1;
    int64_t curGroup = 1;
    bool isInited = false;
    std::shared_ptr<common::ScrollVerticalView> cellScroll;
    std::shared_ptr<GoalBuyUnit> buyUi;

    engine::Value curProgressList;
    engine::LayoutPtr strip;
    std::shared_ptr<engine::LoadingBar> bar;
    std::vector<TargetIcon> targetIconList;
    std::vector<size_t> showTargetList;
    engine::NodePtr fingerEffect;
    engine::NodePtr fingerOn;
    std::shared_ptr<base::SizedLabel> timeLabel;
    services::GlobalTimeTicket::TicketId timer = 0;
    std::vector<services::GlobalEvent::Handle> handles;
};

using GoalSubPanelPtr = std::shared_ptr<GoalSubPanel>;

}  // namespace game
