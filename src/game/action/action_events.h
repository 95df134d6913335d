#pragma once

namespace game {

namespace ActionConstants {
// A group list was filed (no arguments).
inline constexpr const char* GET_HOLIDAY_LIST = "ActionConstants.GET_HOLIDAY_LIST";
// Claimable counts were filed (activity group).
inline constexpr const char* GET_ACTION_REWARD_LIST = "ActionConstants.GET_ACTION_REWARD_LIST";
// A holiday's detail record was stored (bid, asked).
inline constexpr const char* GET_SINGLE_HOLIDAY = "ActionConstants.GET_SINGLE_HOLIDAY";
// Several holidays' records arrived, not stored (list of records, asked).
inline constexpr const char* GET_MULTI_HOLIDAY_DATA = "ActionConstants.GET_MULTI_HOLIDAY_DATA";
// A claim, purchase or exchange succeeded (bid, aim, arg).
inline constexpr const char* GET_REWARD_SUCCESS = "ActionConstants.GET_REWARD_SUCCESS";
}  // namespace ActionConstants

}  // namespace game
