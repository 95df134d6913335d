#pragma once

// Where a bar the game sets against the screen's right edge is drawn, read from its box on the
// screen: unfolded it stands whole in the visible area, its right edge `inset` points inside it;
// folded, what slid away stands wholly past the right edge (or is not drawn).

#include <gtest/gtest.h>

#include "common/global_constants.h"
#include "common/tab_select_bar.h"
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

// A vertical tab column hung from near the frame's top down its right edge: it stands out past
// that edge, within the frame's height, wholly on the screen, and holds every tab.
inline void expectTabColumnDownRightEdge(const engine::Node& frame,
                                         const common::TabSelectBar& bar) {
    const engine::Rect framed = testing_support::screenBox(frame);
    const engine::Rect column = testing_support::screenBox(*bar.getRoot());
    const auto shown = [&] {
        return ::testing::PrintToString(column) + " by " + ::testing::PrintToString(framed);
    };
    EXPECT_TRUE(testing_support::inside(column, {0, 0, 1280, 720})) << shown();
    EXPECT_LT(column.getMaxY(), framed.getMaxY()) << shown();
    EXPECT_GT(column.getMinY(), framed.getMinY()) << shown();
    EXPECT_LT(column.getMinX(), framed.getMaxX()) << shown();
    EXPECT_GT(column.getMaxX(), framed.getMaxX()) << shown();
    for (const auto& tab : bar.getBtnTabel())
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*tab->getRoot()), column))
            << shown();
}

}  // namespace edge_bars
