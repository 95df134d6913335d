#pragma once

namespace game::RechargeConstants {
// A daily recharge tier was claimed (17101 answered with success): the tier number.
inline constexpr const char* GAIN_DAILY_AWARD = "RechargeConstants.GAIN_DAILY_AWARD";
}  // namespace game::RechargeConstants
