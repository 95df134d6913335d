#pragma once

#include <cstdint>

// The keys of the goals' `int_args` that the festival pages read, and their holidays.
namespace game::ActionConstants::INT_ARGS {
inline constexpr int64_t CHRIS_SEND_NUM = 40;    // candies given today
inline constexpr int64_t CHRIS_RECE_NUM = 41;    // candies received today
inline constexpr int64_t DAILY_GIFT_TIMES = 42;  // a day's multiplier
inline constexpr int64_t DAILY_GIFT_GOLD = 43;   // the daily gift's price, while it can be bought
}  // namespace game::ActionConstants::INT_ARGS

namespace game::ActionConstants::Bids {
inline constexpr int64_t hd_95060_ride_sprint = 95060;
inline constexpr int64_t hd_95061_partner_sprint = 95061;
inline constexpr int64_t hd_95062_lingshou_sprint = 95062;
inline constexpr int64_t hd_95063_intensify_sprint = 95063;
inline constexpr int64_t hd_95064_shenqi_sprint = 95064;
inline constexpr int64_t hd_95065_wing_sprint = 95065;
inline constexpr int64_t hd_95066_trophy_arena_sprint = 95066;
}  // namespace game::ActionConstants::Bids

// The event window's page kinds of the festival pages.
namespace game::ActionConstants::FestivalPanelType {
inline constexpr int64_t ChrisGift = 41;
inline constexpr int64_t DailyGift = 42;
inline constexpr int64_t FestivalBlessing = 43;
inline constexpr int64_t SkyGift = 44;
}  // namespace game::ActionConstants::FestivalPanelType
