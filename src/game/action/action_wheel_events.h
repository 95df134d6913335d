#pragma once

namespace game::ActionConstants {
// The streamer lottery's page (the answer).
inline constexpr const char* LOTTERY = "ActionConstants.LOTTERY";
// The lucky wheel: a single draw landed (prize id); the multi-draw succeeded; the prizes were
// refreshed; the single draw's prize was collected (prize id); records were added (how many).
inline constexpr const char* ROTATE_TABLE_EVT = "ActionConstants.ROTATE_TABLE_EVT";
inline constexpr const char* GET_TENROTATE_SUCC = "ActionConstants.GET_TENROTATE_SUCC";
inline constexpr const char* REFLASH_ROTATE_EVT = "ActionConstants.REFLASH_ROTATE_EVT";
inline constexpr const char* GET_ROTATE_REWARDS = "ActionConstants.GET_ROTATE_REWARDS";
inline constexpr const char* PUSH_ROTATE_RECORDS = "ActionConstants.PUSH_ROTATE_RECORDS";
// The lucky cat and the golden eggs (each with the answer).
inline constexpr const char* GET_LUCKYCAT_DATA = "ActionConstants.GET_LUCKYCAT_DATA";
inline constexpr const char* TURN_LUCKYCAT = "ActionConstants.TURN_LUCKYCAT";
inline constexpr const char* GET_BREAKEGGS_DATA = "ActionConstants.GET_BREAKEGGS_DATA";
inline constexpr const char* GET_BREAKEGGS_BREAK = "ActionConstants.GET_BREAKEGGS_BREAK";
inline constexpr const char* GET_BREAKEGGS_FLASH = "ActionConstants.GET_BREAKEGGS_FLASH";
// The golden tower: its state (the answer); a draw (the answer); the one reward collected
// ({item_bid, num}); the server-wide draw messages changed (no arguments).
inline constexpr const char* FIRECRACKER_DATA = "ActionConstants.FIRECRACKER_DATA";
inline constexpr const char* DRAW_FIRECRACKER_DATA = "ActionConstants.DRAW_FIRECRACKER_DATA";
inline constexpr const char* FIRECRACKER_ONE = "ActionConstants.FIRECRACKER_ONE";
inline constexpr const char* FIRECRACKER_RECORD = "ActionConstants.FIRECRACKER_RECORD";
}  // namespace game::ActionConstants

namespace game::ActionConstants {
// The lucky wheel's single draw was refused (the answer): the window's draw is over.
inline constexpr const char* ROTATE_TABLE_REFUSED = "ActionConstants.ROTATE_TABLE_REFUSED";
}  // namespace game::ActionConstants

namespace game::ActionConstants {
// The golden eggs' break or refresh was refused (the answer): the board's waits end.
inline constexpr const char* BREAKEGGS_BREAK_REFUSED = "ActionConstants.BREAKEGGS_BREAK_REFUSED";
inline constexpr const char* BREAKEGGS_FLASH_REFUSED = "ActionConstants.BREAKEGGS_FLASH_REFUSED";
}  // namespace game::ActionConstants
