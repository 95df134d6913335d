#pragma once

#include <cstdint>

namespace game {

namespace AchieveConstants {
// A 16400 answer has been stored (no arguments).
inline constexpr const char* GET_ACHIEVE_LIST = "AchieveConstants.GET_ACHIEVE_LIST";
// A 16402 push with entries has been stored (no arguments).
inline constexpr const char* UPDATE_ACHIEVE_FINISH = "AchieveConstants.UPDATE_ACHIEVE_FINISH";
// One progress entry of 16403 (bid, val).
inline constexpr const char* UPDATE_ACHIEVE_DATA = "AchieveConstants.UPDATE_ACHIEVE_DATA";
// One rate of a successful 16404 (bid, rate).
inline constexpr const char* UPDATE_ACHIEVE_RATE = "AchieveConstants.UPDATE_ACHIEVE_RATE";
// The tab of the recent list, never asked of the server.
inline constexpr int64_t RecentlyList = 4;
}  // namespace AchieveConstants

}  // namespace game
