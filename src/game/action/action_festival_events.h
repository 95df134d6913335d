#pragma once

#include <cstdint>

namespace game::ActionConstants {
// The Halloween record arrived (no arguments) or its progress changed (1).
inline constexpr const char* HALLOWEEN_DATA = "ActionConstants.HALLOWEEN_DATA";
// The pair ranking arrived (no arguments).
inline constexpr const char* QINGYUAN_RANK = "ActionConstants.QINGYUAN_RANK";
}  // namespace game::ActionConstants

// The mission service's events the secret orders use (its owner follows them when it lands).
namespace game::MissionContants {
// Accept the mission of this bid.
inline constexpr const char* RECEIVE_MISSION = "MissionContants.RECEIVE_MISSION";
// Give up the mission of this bid.
inline constexpr const char* GIVE_UP_MISSION = "MissionContants.GIVE_UP_MISSION";
}  // namespace game::MissionContants
namespace game::SideBarEvents {
// A held mission changed (change number, -1 removed; the mission record).
inline constexpr const char* UPDATE_MISSION = "SideBarEvents.UPDATE_MISSION";
}  // namespace game::SideBarEvents
namespace game::MissionStatus {
// The goal is met; the mission waits to be handed in.
inline constexpr int64_t STATUS_2 = 2;
}  // namespace game::MissionStatus
