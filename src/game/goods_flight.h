#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace game {

namespace NavContants {
// Flies an item's icon to the bag button (item bid, {x, y} screen point of the icon); its
// receiver, the navigation bar, follows it when it lands.
inline constexpr const char* SHOW_GOODS = "NavContants.SHOW_GOODS";
}  // namespace NavContants

// Flies an item's icon from a world point to the bag button (NavContants.SHOW_GOODS, whose
// receiver draws the flight).
void fireShowGoods(int64_t bid, const engine::Vec2& at);

}  // namespace game
