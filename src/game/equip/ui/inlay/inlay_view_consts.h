#pragma once

// What the inlay views share.
namespace game::inlay_view {

inline constexpr double kCellY = 104;

}  // namespace game::inlay_view
