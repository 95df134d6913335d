#pragma once

namespace game::ActionConstants {
// The crowd treasure draw. A page's orders arrived (page); one issue's state arrived (code, type,
// order_bid, version); the winners arrived (the answer, latest first); a buy was answered (code,
// type, order_bid, version).
inline constexpr const char* UPDATE_ALL_TREASURES = "ActionConstants.UPDATE_ALL_TREASURES";
inline constexpr const char* UPDATE_SINGLE_TREASURE = "ActionConstants.UPDATE_SINGLE_TREASURE";
inline constexpr const char* TREASURE_REWARD_RECORDS = "ActionConstants.TREASURE_REWARD_RECORDS";
inline constexpr const char* GET_TREASURE_SUCCESS = "ActionConstants.GET_TREASURE_SUCCESS";
// An issue's buyers (order_bid, version, the answer).
inline constexpr const char* CHECK_MENU_RECORDS = "ActionConstants.CHECK_MENU_RECORDS";
// The player's orders redraw whole (no arguments) or one row (order_bid, version).
inline constexpr const char* CHECK_MY_TREASURE_RECORDS =
    "ActionConstants.CHECK_MY_TREASURE_RECORDS";
inline constexpr const char* CHECK_SINGLE_MY_RECORD = "ActionConstants.CHECK_SINGLE_MY_RECORD";
// The player's share numbers and an issue's draw rule (the answer).
inline constexpr const char* CHECK_ORDER_LUCKNUMBER = "ActionConstants.CHECK_ORDER_LUCKNUMBER";
inline constexpr const char* CHECK_ORDER_RESULT_RULE = "ActionConstants.CHECK_ORDER_RESULT_RULE";
}  // namespace game::ActionConstants
