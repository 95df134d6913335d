#pragma once

#include <cstdint>
#include <string>

#include "config/config_color.h"
#include "engine/core/geometry.h"

// What the goods popups share: the shortage popups' cell gap and the label colours.
namespace game::tips_view {

constexpr double kCellGap = 30;

inline engine::Color4B palette(int64_t index) {
    return config::ConfigColor::labelColor(index);
}

// The colour as markup text, for rich labels.
inline std::string paletteText(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

}  // namespace game::tips_view
