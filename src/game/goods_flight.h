#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace game {

// Flies an item's icon from a world point to the bag button (NavContants.SHOW_GOODS, whose
// receiver draws the flight).
void fireShowGoods(int64_t bid, const engine::Vec2& at);

}  // namespace game
