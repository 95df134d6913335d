#pragma once

// The life-skill events; the hunger window (not built) binds the Hunger ones.
namespace game {

namespace EventId {
// (skill type): a 13701 answer, a successful 13702 or 13703, every 13741.
inline constexpr const char* BUILD_SKILL_UPDATE = "EventId.BUILD_SKILL_UPDATE";
// A successful 13702, after BUILD_SKILL_UPDATE (no arguments).
inline constexpr const char* BUILD_UPGRADE_EVENT = "EventId.BUILD_UPGRADE_EVENT";
// (skill type, code[, food item bid]): every make answer.
inline constexpr const char* BUILD_RESULT_FLAG = "EventId.BUILD_RESULT_FLAG";
}  // namespace EventId

namespace Hunger {
// Every 13771 and 13772 answer (no arguments).
inline constexpr const char* UPDATE_INFO = "Hunger.UPDATE_INFO";
// A 13773 answer with code 1 (the new is_tick).
inline constexpr const char* UPDATE_SELECT_STATE = "Hunger.UPDATE_SELECT_STATE";
}  // namespace Hunger

}  // namespace game
