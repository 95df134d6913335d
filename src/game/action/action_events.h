#pragma once

// NavContants::SHOW_GOODS, which the event pages fire, is the game base's.
#include "game/goods_flight.h"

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
// The data of the card flip, the wish wall, the secret orders, the wheel and the timed discount
// arrived (fired by their features' handlers).
inline constexpr const char* GET_TURNTABLE_DATA = "ActionConstants.GET_TURNTABLE_DATA";
inline constexpr const char* GET_LUCK_WALL_EVT = "ActionConstants.GET_LUCK_WALL_EVT";
inline constexpr const char* GET_ACTION_SECRET_DATA = "ActionConstants.GET_ACTION_SECRET_DATA";
inline constexpr const char* GET_ROTATETABLE_DATA = "ActionConstants.GET_ROTATETABLE_DATA";
inline constexpr const char* LIMIT_TIME_DISCOUNT = "ActionConstants.LIMIT_TIME_DISCOUNT";
// The cash-coupon page: a claimed coupon flies from a row to the counter (asset code, {x, y}).
inline constexpr const char* CASH_FLY_TO_POS = "ActionConstants.CASH_FLY_TO_POS";
}  // namespace ActionConstants

}  // namespace game
