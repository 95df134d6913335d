#pragma once

#include <cstdint>

// What the dungeon screens' modules share.
namespace game::dungeon_ui {

// Colour index of the plain white labels.
inline constexpr int64_t kWhite = 302;

}  // namespace game::dungeon_ui
