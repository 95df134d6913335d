#pragma once

// The events of the welfare hub; the pages bind them and redraw.
namespace game::DailySignEvent {

// No arguments: the month's sign-in state changed.
inline constexpr const char* UPDATE_SIGN_TIME = "DailySignEvent.UPDATE_SIGN_TIME";
// No arguments: something a red dot of the hub follows changed.
inline constexpr const char* UPDATE_REWARD_BTN = "DailySignEvent.UPDATE_REWARD_BTN";
// (assets list, items list) of a sign-in claim.
inline constexpr const char* GET_CALL_BACK = "DailySignEvent.GET_CALL_BACK";
// (true when the answer follows the hub's own request, else nil).
inline constexpr const char* GET_ONLINE_DATA = "DailySignEvent.GET_ONLINE_DATA";
// (claimed aim).
inline constexpr const char* GET_ONLINE_RAWARD = "DailySignEvent.GET_ONLINE_RAWARD";
// (recovery type).
inline constexpr const char* ASSETS_FINDBACK_LIST = "DailySignEvent.ASSETS_FINDBACK_LIST";
// (recovery type, entry id).
inline constexpr const char* ASSETS_FINDBACK_SUCC = "DailySignEvent.ASSETS_FINDBACK_SUCC";
// No arguments: the download reward was claimed.
inline constexpr const char* GAIN_AWARD = "DailySignEvent.GAIN_AWARD";
// No arguments: a new login-day record.
inline constexpr const char* SEVEN_DATA_CHANGE = "DailySignEvent.SEVEN_DATA_CHANGE";
// (claimed day).
inline constexpr const char* SEVEN_SUCCESS_GET_GIFT = "DailySignEvent.SEVEN_SUCCESS_GET_GIFT";
// (got flag).
inline constexpr const char* MILLION_GOT_GIFT = "DailySignEvent.MILLION_GOT_GIFT";
// (the card-flip answer).
inline constexpr const char* MILLION_ROT_DAY_RESULT = "DailySignEvent.MILLION_ROT_DAY_RESULT";

}  // namespace game::DailySignEvent
