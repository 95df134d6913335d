#pragma once

#include "engine/core/geometry.h"

// The escort views' shared colours and cell scale.
namespace game::escort_view {

inline constexpr double kCellScale = 0.8;
inline const engine::Color4B kGreen{0, 255, 0, 255};
inline const engine::Color4B kLightBlue{162, 223, 254, 255};
inline const engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace game::escort_view
