#pragma once

#include "engine/core/geometry.h"

// The text colours the guild dungeon views share.
namespace game::gang_view {

inline const engine::Color4B kGreen{0, 255, 0, 255};
inline const engine::Color4B kWhite{255, 255, 255, 255};

}  // namespace game::gang_view
