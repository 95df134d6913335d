#pragma once

// The team service's events that others wait on.
namespace game::DemonTowerEvent {

// (ticket): the team asked for by the 13201 request with this ticket (TeamCtrl::send_13201)
// was created; team matching waits for it.
inline constexpr const char* CREATE_TEAM_SUCCESSED = "DemonTowerEvent.CREATE_TEAM_SUCCESSED";

}  // namespace game::DemonTowerEvent

namespace game::TeamEvent {
// The player joined a team (a 13200 team record after none).
inline constexpr const char* ADD_TEAM_CALLBACK = "TeamEvent.ADD_TEAM_CALLBACK";
// The player left the team it was in.
inline constexpr const char* EXIT_TEAM_CALLBACK = "TeamEvent.EXIT_TEAM_CALLBACK";
}  // namespace game::TeamEvent
