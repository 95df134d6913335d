#pragma once

#include "engine/core/geometry.h"

// The four-door views' shared button height and text colour.
namespace game::door_view {

inline constexpr double kBtnH = 56;
inline const engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace game::door_view
