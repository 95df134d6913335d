#pragma once

// Where a bar the game sets against the screen's right edge is drawn, read from its box on the
// screen: unfolded it stands whole in the visible area, its right edge `inset` points inside it;
// folded, what slid away stands wholly past the right edge (or is not drawn).

#include <gtest/gtest.h>

#include "common/global_constants.h"
#include "engine/core/node.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"

namespace edge_bars {

inline engine::Rect visibleArea() {
    const auto& g = common::GlobalConstants::getInstance();
    return {g.SCREEN_X, 0, g.SCREEN_RIGHT_X - g.SCREEN_X, static_cast<double>(g.SCREEN_HEIGHT)};
}

inline void expectAtRightEdge(const engine::Node& bar, double inset) {
    const engine::Rect box = testing_support::screenBox(bar);
    EXPECT_TRUE(testing_support::inside(box, visibleArea()))
        << "off the screen: " << box.getMinX() << ", " << box.getMinY() << " to " << box.getMaxX()
        << ", " << box.getMaxY();
    EXPECT_NEAR(box.getMaxX(), visibleArea().getMaxX() - inset, 0.5) << "its right edge";
}

inline void expectFoldedAway(const engine::Node& moved) {
    if (testing_support::shownTree(moved).empty()) return;
    const engine::Rect box = testing_support::screenBox(moved);
    EXPECT_GE(box.getMinX(), visibleArea().getMaxX() - 0.5)
        << "still on the screen from " << box.getMinX();
}

}  // namespace edge_bars
