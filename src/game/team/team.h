#pragma once

#include <functional>
#include <memory>
#include <string>

// The face of this folder: this header and the headers of the team folder it includes are what
// the other game folders may include (README.md; tools/check_layers.py).
#include "game/team/sidebar_team_ui.h"
#include "game/team/team_ctrl.h"
#include "game/team/team_events.h"

namespace common {
class CommonAlert;
}

namespace game {

// The question a team fight asks a role without a team: the prompt with "加入队伍", which
// makes a team (13201) and then runs `open`, and "创建队伍", which only runs `open`. A
// dismissal (a touch outside, the close button) chooses nothing.
std::shared_ptr<common::CommonAlert> askToTeamUp(const std::string& prompt,
                                                 std::function<void()> open);

}  // namespace game
