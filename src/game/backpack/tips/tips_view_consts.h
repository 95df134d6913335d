#pragma once

#include <cstdint>
#include <string>

#include "common/module_helpers.h"
#include "engine/core/geometry.h"

// What the goods popups share: the shortage popups' cell gap and the label colours.
namespace game::tips_view {

constexpr double kCellGap = 30;

using common::module_helpers::palette;
using common::module_helpers::paletteText;

}  // namespace game::tips_view
