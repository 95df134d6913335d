/*
 * Works out nodes' boxes in world space and compares such boxes, for tests that ask where
 * something stands on the screen.
 */
#include "support/screen_box.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace testing_support {

engine::Rect screenBox(const engine::Node& node) {
    const engine::Size s = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace({0, 0});
    const engine::Vec2 b = node.convertToWorldSpace({s.width, s.height});
    // A mirrored node swaps its corners, so the lower one is picked per axis: corners at x 10 and
    // 4 give origin 4 and width 6, never a negative width.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    // With an outer left edge at 0, an inner one at -0.5 still passes and one at -0.6 does not.
    constexpr double kSlack = 0.5;
    return inner.getMinX() >= outer.getMinX() - kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack &&
           inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMaxY() <= outer.getMaxY() + kSlack;
}

}  // namespace testing_support
