#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/log.h"

// Geometry as the short text the widget tests compare against.
namespace widget_testing {

inline std::string text(const engine::Size& s) {
    return engine::formatText("%gx%g", s.width, s.height);
}
inline std::string text(const engine::Vec2& p) {
    return engine::formatText("(%g, %g)", p.x, p.y);
}
inline std::string text(const engine::Rect& r) {
    return engine::formatText("(%g, %g, %g, %g)", r.origin.x, r.origin.y, r.size.width,
                              r.size.height);
}

}  // namespace widget_testing
