#pragma once

#include "config/config_color.h"
#include "engine/core/geometry.h"

namespace common::tab_style {

// The text colour of the tab widgets; plain white when the colour table lacks it.
inline engine::Color4B white() {
    return config::ConfigColor::color4(5).value_or(engine::Color4B(255, 255, 255, 255));
}

}  // namespace common::tab_style
