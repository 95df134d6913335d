#pragma once

namespace game {

namespace ChongzhiEvent {
// Opens the recharge window on a kind (kind, VIP level); any feature fires it.
inline constexpr const char* OPENVIEW = "ChongzhiEvent.OPENVIEW";
// A product list arrived (its label; none for the ingot list).
inline constexpr const char* UPDATE_SRV_DATA = "ChongzhiEvent.UPDATE_SRV_DATA";
// The ingot list's card states were taken over (no arguments).
inline constexpr const char* MONTH_TIME_EVT = "ChongzhiEvent.MONTH_TIME_EVT";
// A recharge landed (13902 with code 1; no arguments).
inline constexpr const char* SUCCESS = "ChongzhiEvent.SUCCESS";
// The accumulated-recharge tiers arrived (true when the answer follows the client's request).
inline constexpr const char* GET_RECHARGE_DATA = "ChongzhiEvent.GET_RECHARGE_DATA";
// A tier was claimed (tier key).
inline constexpr const char* RECEIVE_RECHARGE_EVT = "ChongzhiEvent.RECEIVE_RECHARGE_EVT";
// A window tab's red point (tab name, shown).
inline constexpr const char* UPDATE_RED_POINT = "ChongzhiEvent.UPDATE_RED_POINT";
// The recharge window's title image (path).
inline constexpr const char* CHANGE_TITLE_EVT = "ChongzhiEvent.CHANGE_TITLE_EVT";
// The VIP wheel's state arrived (no arguments; the model holds it).
inline constexpr const char* ROT_DATA = "ChongzhiEvent.ROT_DATA";
// A turn was won: the prize record the pointer turns onto (id).
inline constexpr const char* ROT_TURN = "ChongzhiEvent.ROT_TURN";
// The prize of a stopped turn was granted (prize record id).
inline constexpr const char* ROT_SETTLED = "ChongzhiEvent.ROT_SETTLED";
}  // namespace ChongzhiEvent

}  // namespace game
