#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace game {

// Kinds of product list. A kind travels in the unsigned 8-bit `label` of 13906 and 13907;
// YUANBAO is the ingot asset code, TONG and YINBI the copper and silver ones.
namespace ChongZhiConst {
inline constexpr int64_t YUANBAO = 1;
inline constexpr int64_t TONG = 2;
inline constexpr int64_t YINBI = 3;
inline constexpr int64_t VIP = 4;

// The kind a caller passed: a number that fits the label, or a member name ("YUANBAO", "VIP").
// Nothing for nil; anything else is logged and gives nothing.
std::optional<int64_t> kindOf(const engine::Value& v);
}  // namespace ChongZhiConst

// Page names of the recharge window.
namespace ChongZhiTypeConst {
inline constexpr const char* chongzhi = "chongzhi";
inline constexpr const char* recharge = "recharge";
inline constexpr const char* rot = "rot";
inline constexpr const char* superVip = "superVip";
}  // namespace ChongZhiTypeConst

}  // namespace game
