#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {
class Node;
using NodePtr = std::shared_ptr<Node>;
}  // namespace engine

namespace common {
class CommonAlert;
class CustomButton;
}  // namespace common

namespace game {

class DungeonCtrl;

// What the team dungeon lobbies share: their texts, title strips and buttons, and the entry
// rule of their "进入挑战".
namespace team_lobby {

// "%s" in the format replaced in order by the values.
std::string format(std::string text, const std::vector<std::string>& values);

// A title strip with a white 20-point label named "title".
engine::NodePtr createTitle(const engine::NodePtr& parent, double x, double y,
                            const std::string& text);

// A 150 x 56 text button named `name`.
std::shared_ptr<common::CustomButton> button(const engine::NodePtr& parent, const char* label,
                                             const char* name, double x, double y);

// The entry rule: a dungeon whose team_confirm is 1 is entered by a team leader only (a
// member is told so, a player alone is offered team finding in a dialog suggesting 5 players
// for difficulty 3, else 3); any other passes the level and stamina check first. Gives the
// dialog when one is shown.
std::shared_ptr<common::CommonAlert> enter(DungeonCtrl& ctrl, int64_t bid, const engine::Value& row,
                                           std::function<void()> findTeam, int alertType = 1);

}  // namespace team_lobby
}  // namespace game
