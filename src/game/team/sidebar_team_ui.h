#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/widget.h"
#include "services/global_event.h"

namespace game {

class TeamSideBarItem;

// The side bars' team list: a row per member of the own team, redrawn on UPDATE_TEAM until
// DeleteMe or until it leaves the screen. A side bar makes one, adds it to its team tab and
// asks it to check its team.
class SidebarTeamUI : public engine::Widget {
  public:
    static constexpr double kRowGap = 4;

    static std::shared_ptr<SidebarTeamUI> create();
    SidebarTeamUI();
    ~SidebarTeamUI() override;

    // Asks the own team (13200); the answer redraws the list.
    void checkTeamInfo();
    void DeleteMe();
    void refresh();
    const std::vector<std::shared_ptr<TeamSideBarItem>>& rows() const { return rows_; }
    void onExit() override;

  private:
    std::vector<std::shared_ptr<TeamSideBarItem>> rows_;
    services::GlobalEvent::Handle team_evt = 0;
};

}  // namespace game
