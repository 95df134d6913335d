#pragma once

// The team service's events that others wait on.
namespace game::DemonTowerEvent {

// (ticket): the team asked for by the 13201 request with this ticket (TeamCtrl::send_13201)
// was created; team matching waits for it.
inline constexpr const char* CREATE_TEAM_SUCCESSED = "DemonTowerEvent.CREATE_TEAM_SUCCESSED";

}  // namespace game::DemonTowerEvent
