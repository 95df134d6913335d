#pragma once

namespace game::ActionConstants {
// The lucky box: its record arrived (no arguments); a draw succeeded (slot drawn); the draw
// records changed (no arguments).
inline constexpr const char* GET_LUCKBOX_DATA = "ActionConstants.GET_LUCKBOX_DATA";
inline constexpr const char* LUCKBOX_SUCCESS_EVT = "ActionConstants.LUCKBOX_SUCCESS_EVT";
inline constexpr const char* LUCKBOX_RECORD_EVT = "ActionConstants.LUCKBOX_RECORD_EVT";
// The wish wall: fresh wishes; the own wish posted; a score goal claimed (aim).
inline constexpr const char* REFLASH_WALL_EVT = "ActionConstants.REFLASH_WALL_EVT";
inline constexpr const char* LUCK_WALL_SUCCESS = "ActionConstants.LUCK_WALL_SUCCESS";
inline constexpr const char* GET_WALL_REWARD = "ActionConstants.GET_WALL_REWARD";
// The card flip: a card turned (index, reward_id); the win records changed (none for the
// whole list, true for a pushed record).
inline constexpr const char* TURNTABLE_SUCCESS_EVT = "ActionConstants.TURNTABLE_SUCCESS_EVT";
inline constexpr const char* TURNTABLE_RECORD_EVT = "ActionConstants.TURNTABLE_RECORD_EVT";
// The secret orders: an order replaced (mission_type, old bid, new bid); a group's reward
// claimed (mission_type).
inline constexpr const char* REFLASH_SECRET_EVT = "ActionConstants.REFLASH_SECRET_EVT";
inline constexpr const char* GET_SECRET_REWARD = "ActionConstants.GET_SECRET_REWARD";
}  // namespace game::ActionConstants
