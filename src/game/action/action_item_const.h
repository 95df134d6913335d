#pragma once

#include <cstdint>

namespace game::ActionConstants::Item {
// The Christmas candy: given to friends and held for the Christmas gifts' count.
inline constexpr int64_t CHRIS_CANDY = 25290;
}  // namespace game::ActionConstants::Item
