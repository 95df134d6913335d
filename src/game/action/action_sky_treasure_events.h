#pragma once

namespace game::ActionConstants {
// The dice treasure hunt: its record arrived; a throw succeeded (times, point); the lap rewards
// arrived; a lap reward was claimed (id); a secret shop's goods arrived (shop id); goods were
// bought (shop id, goods id); the lucky die was thrown.
inline constexpr const char* GET_SKYTREASURE_INFO = "ActionConstants.GET_SKYTREASURE_INFO";
inline constexpr const char* SKYTREASURE_TOUZHI_SUCC = "ActionConstants.SKYTREASURE_TOUZHI_SUCC";
inline constexpr const char* GET_LUNHUI_REWARD_LIST = "ActionConstants.GET_LUNHUI_REWARD_LIST";
inline constexpr const char* GET_LUNHUI_REWARD_EVT = "ActionConstants.GET_LUNHUI_REWARD_EVT";
inline constexpr const char* GET_SKYTREASURE_SECRETSHOP =
    "ActionConstants.GET_SKYTREASURE_SECRETSHOP";
inline constexpr const char* BUY_SKYTREASURE_SHOP_SUCC =
    "ActionConstants.BUY_SKYTREASURE_SHOP_SUCC";
inline constexpr const char* USE_SKYTREASURE_LUCKTOUZI =
    "ActionConstants.USE_SKYTREASURE_LUCKTOUZI";
}  // namespace game::ActionConstants
