#pragma once

#include "game/arena/arena_item_cs.h"

namespace game {

// The module "game/arena/arena_cs": the trophy arena page (layouts/arena_cs.json, 1060 x 590)
// with its five opponent slots `hero_1` .. `hero_5` (each an arena_item_cs tree) under
// `main_layout`. Every call builds a new tree; a missing or broken page file (logged by the
// loader) gives an empty root named "Layer".
namespace arena_cs {
inline constexpr double kWidth = 1060;
inline constexpr double kHeight = 590;
inline constexpr int kSlots = 5;
LayoutRecord create();
}  // namespace arena_cs

}  // namespace game
