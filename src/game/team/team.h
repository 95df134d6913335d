#pragma once

#include <functional>
#include <memory>
#include <string>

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
