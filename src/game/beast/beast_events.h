/*
 * Names the events that the beast's controller and model fire on the global bus, apart from those
 * that carry another feature's prefix. The text is the key, so a listener must bind exactly the
 * same string.
 */
#pragma once

namespace game::BeastEvent {
// Fired last in setRideInfo, once the whole record is stored.
inline constexpr const char* INFO_CHANGE = "BeastEvent.INFO_CHANGE";
inline constexpr const char* SHOW_TISHI = "BeastEvent.SHOW_TISHI";
inline constexpr const char* FACE_CHANGE = "BeastEvent.FACE_CHANGE";
// Also fired when the server refuses the change.
inline constexpr const char* ONRIDE_CHANGE = "BeastEvent.ONRIDE_CHANGE";
inline constexpr const char* SELECTE_EAT_EQUIP = "BeastEvent.SELECTE_EAT_EQUIP";
inline constexpr const char* NEW_ADD = "BeastEvent.NEW_ADD";
inline constexpr const char* UP_STATE_RESULT = "BeastEvent.UP_STATE_RESULT";
inline constexpr const char* ADD_STAR_RESULT = "BeastEvent.ADD_STAR_RESULT";
}  // namespace game::BeastEvent

namespace game::BeastOutsideEvent {
// Events of features outside the beast that the beast fires with their own names.
inline constexpr const char* GODSOUL_PUTON_EQUIP_SUCC = "GodSoulConst.PUTON_EQUIP_SUCC";
inline constexpr const char* GODSOUL_TAKEOFF_EQUIP_SUCC = "GodSoulConst.TAKEOFF_EQUIP_SUCC";
inline constexpr const char* GUIDER_DATA_CHANGE = "GuiderConst.DATA_CHANGE";
}  // namespace game::BeastOutsideEvent
