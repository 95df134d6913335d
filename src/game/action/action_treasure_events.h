#pragma once

#include "game/action/action_const.h"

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

// The crowd treasure windows' tab and page names: the front page and the grade zones read as
// numbers (their 16630 page), the rest as none.
namespace game::ActionConstants::TreasureType {
inline constexpr const char* OneGold = "1";
inline constexpr const char* TenGold = "10";
inline constexpr const char* FiftyGold = "50";
inline constexpr const char* HundredGold = "100";
inline constexpr const char* ExchangeShop = "ExchangeShop";
// The buy window's tabs and the pages of its first tab.
inline constexpr const char* TreasureGoods = "TreasureGoods";
inline constexpr const char* TreasureRecord = "TreasureRecord";
inline constexpr const char* DuoBao = "DuoBao";
inline constexpr const char* RewardMsg = "RewardMsg";
inline constexpr const char* MyNumber = "MyNumber";
}  // namespace game::ActionConstants::TreasureType

// The coupon shop: its list arrived (asked flag); an exchange succeeded (offer id, number).
namespace game::ActionConstants {
inline constexpr const char* GET_TREASURE_SHOP_DATA = "ActionConstants.GET_TREASURE_SHOP_DATA";
inline constexpr const char* GET_REWARD_TREASURE_SHOP = "ActionConstants.GET_REWARD_TREASURE_SHOP";
}  // namespace game::ActionConstants
