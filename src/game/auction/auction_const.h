#pragma once

#include "engine/core/geometry.h"

namespace game::AuctionConst {

// The auction screens' text colours.
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};      // start texts
inline constexpr engine::Color4B kCream{251, 241, 176, 255};  // "你的出价最高"
inline constexpr engine::Color4B kRed{255, 1, 1, 255};        // outbid
inline constexpr engine::Color4B kBtnLabel{125, 67, 4, 255};  // labels of "btn1" buttons
inline constexpr engine::Color4B kValue{246, 231, 148, 255};  // the bid panel's values

}  // namespace game::AuctionConst
