#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace game {

class GoalCtrl;
class GoalSubPanel;

// The registration goals window: the framed screen with the content, the page tabs of goal day
// 8, the first data applied after each opening with the wishes of that opening, the main-screen
// icons' red dots, and its place on the back stack under "dailygoal".
class GoalMainPanel : public common::CommonBackground,
                      public std::enable_shared_from_this<GoalMainPanel> {
  public:
    static constexpr double kWidth = 1085;
    static constexpr double kHeight = 659;

    static std::shared_ptr<GoalMainPanel> New(GoalCtrl& ctrl);
    explicit GoalMainPanel(GoalCtrl& ctrl);
    ~GoalMainPanel() override;

    void openTagByName(const engine::Value& page, const engine::Value& day,
                       const engine::Value& group);
    void changeTabBarIndex(int index);
    void onDataUpdate();
    void checkHotIcon();
    void checkIconHot();
    void closeView();

    GoalSubPanel* getSubPanel() const { return subPanel.get(); }
    // The wishes of the last opening not applied yet: "page day group", nil for a missing one.
    std::string wishes() const;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
    engine::Value getCurSubTabIndex() const override;
    engine::Value getCustomData() const override;

  private:
    void buildPageTabs();

    GoalCtrl& ctrl;
    std::shared_ptr<GoalSubPanel> subPanel;
    engine::Value openPage;
    engine::Value openDay;
    engine::Value openGroup;
    bool inited = false;
    services::GlobalEvent::Handle goalListEvt = 0;
    services::GlobalEvent::Handle hotIconEvt = 0;
};

}  // namespace game
