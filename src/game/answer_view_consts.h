#pragma once

#include "engine/core/geometry.h"

// Layout the quiz screens and their answer buttons share.
namespace game::answer_view_consts {

inline constexpr double kLeftW = 303;
inline constexpr double kRightW = 556;
inline constexpr double kSummarySeconds = 3;
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr double kPopScale = 2;
inline constexpr double kPopTime = 0.2;

}  // namespace game::answer_view_consts
