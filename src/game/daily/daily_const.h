#pragma once

#include <cstdint>

// The tabs of the daily window (also the first argument of DailyCtrl::openView) and why an
// entry cannot be joined now.
namespace game {

namespace DailyType {
inline constexpr int64_t RCHD = 1;  // "日常活动"
inline constexpr int64_t XSHD = 2;  // "限时活动"
inline constexpr int64_t JJKQ = 3;  // "即将开启"
inline constexpr int64_t ZL = 4;    // "周历"
}  // namespace DailyType

namespace DailyLimitType {
inline constexpr int64_t OPEN = 0;
inline constexpr int64_t LEV = 1;
inline constexpr int64_t TIME = 2;
}  // namespace DailyLimitType

}  // namespace game
