#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/base_view.h"
#include "game/action/treasure/action_treasure_buy_page.h"
#include "services/global_event.h"

namespace common {
class CustomButton;
class TabSelectBar;
}  // namespace common

namespace game {

class ActionCtrl;

// The crowd treasure buy window, 626 x 388: the tab "宝物" (the buy page, the result page or
// the player's numbers) and the tab "夺宝记录" (the period's buyers).
class ActionTreasureBuyPanel : public base::BaseView,
                               public std::enable_shared_from_this<ActionTreasureBuyPanel> {
  public:
    static constexpr double WIDTH = 626;
    static constexpr double HEIGHT = 388;
    static constexpr double kTabWidth = 62;
    static constexpr double kTabHeight = 111;
    static constexpr double kTabSpace = 5;
    static constexpr double kTabTitleSize = 20;
    static constexpr double kTabOffsetX = -6;  // the tabs tuck under the frame's right edge
    static constexpr double kTabTop = 20;

    static std::shared_ptr<ActionTreasureBuyPanel> New(ActionCtrl* ctrl);
    explicit ActionTreasureBuyPanel(ActionCtrl* ctrl);
    ~ActionTreasureBuyPanel() override;

    void openTabByName(const std::string& tab, const std::string& page,
                       const ActionTreasureVoPtr& vo);
    // The page switch for a tab name; an unknown name shows the first tab.
    void changeTabBarIndex(const std::string& tab);
    const std::string& getCurTabName() const { return cur_tab; }
    ActionTreasureBuyPage* getPage(const std::string& name) const;
    ActionTreasureBuyPage* shownPage() const { return pre_panel; }

    ActionCtrl* ctrl = nullptr;
    ActionTreasureVoPtr treasureVo;
    std::string second_name;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    std::shared_ptr<ActionTreasureBuyPage> makePage(const std::string& name);

    std::string cur_tab;
    engine::NodePtr container;
    std::map<std::string, std::shared_ptr<ActionTreasureBuyPage>> panel_list;
    ActionTreasureBuyPage* pre_panel = nullptr;
    std::shared_ptr<common::TabSelectBar> tabBar;
    services::GlobalEvent::Handle close_evt = 0;
};

}  // namespace game
