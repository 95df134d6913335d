/*
 * Names the events of idle hunting and skill plans and the constants shared with them.
 * AutomateData fires the CHANGE events, and AutomateCtrl fires those about plans.
 */
#pragma once

#include <cstdint>

namespace game {

namespace AutomateEvent {
inline constexpr const char* CHANGE_AUTOMATE_STATE = "AutomateEvent.CHANGE_AUTOMATE_STATE";
inline constexpr const char* CHANGE_DOUBLE_NUM = "AutomateEvent.CHANGE_DOUBLE_NUM";
inline constexpr const char* CHANGE_CAN_DOUBLE_NUM = "AutomateEvent.CHANGE_CAN_DOUBLE_NUM";
// Carries no arguments; listeners read the record from AutomateData.
inline constexpr const char* GET_AUTOATTACK_INFO = "AutomateEvent.GET_AUTOATTACK_INFO";
// Fired for a successful 10643 and also for 10646, just before USE_AUTOATTACK_SKILLS.
inline constexpr const char* SAVE_AUTOATTACK_SKILLS = "AutomateEvent.SAVE_AUTOATTACK_SKILLS";
inline constexpr const char* EDIT_AUTOATTACK_NAME = "AutomateEvent.EDIT_AUTOATTACK_NAME";
inline constexpr const char* USE_AUTOATTACK_SKILLS = "AutomateEvent.USE_AUTOATTACK_SKILLS";
// The role level from which skill plans can be chosen and edited.
inline constexpr int64_t OpenAutoAttackLev = 35;
namespace AttackConst {
// The plan the editor opens when none is asked for or in use.
inline constexpr int64_t Project1 = 1;
inline constexpr int64_t Project2 = 2;
inline constexpr int64_t Project3 = 3;
}  // namespace AttackConst
}  // namespace AutomateEvent

namespace AutomateState {
inline constexpr int64_t non_automate = 0;
inline constexpr int64_t automate = 1;
}  // namespace AutomateState

}  // namespace game
