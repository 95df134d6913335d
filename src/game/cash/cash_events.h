#pragma once

// The cash-coupon shop's events, fired with no arguments after CashData is stored.
namespace game::CashConstants {
inline constexpr const char* GET_SERVICE_RECORD = "CashConstants.GET_SERVICE_RECORD";
inline constexpr const char* GET_MY_RECORD = "CashConstants.GET_MY_RECORD";
inline constexpr const char* RECODE_MESSAGE_SUCCESS = "CashConstants.RECODE_MESSAGE_SUCCESS";
inline constexpr const char* GET_MY_MESSAGE = "CashConstants.GET_MY_MESSAGE";
}  // namespace game::CashConstants
