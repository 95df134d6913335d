#pragma once

// Where a bar the game sets against the screen's right edge is drawn, read from its box on the
// screen: unfolded it stands whole in the visible area, its right edge `inset` points inside it;
// folded, what slid away stands wholly past the right edge (or is not drawn).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/global_constants.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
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

// The screen widths the client is laid out for, and a screen of one of them while it lives.
using testing_support::kScreenWidths;
using testing_support::ScreenWidth;

// A finger's tap at the centre of what the node draws, through the touch dispatcher: whatever
// lies over it there takes the tap.
inline void fingerOn(const engine::Node& node) {
    const engine::Rect box = testing_support::screenBox(node);
    engine::EventDispatcher::getInstance().tap({box.getMidX(), box.getMidY()});
}

// No control under the root that a finger may touch (a shown, touchable widget) lies under the
// node, in part or whole; the node itself and what it holds aside.
inline void expectNoneUnder(const engine::Node& root, const engine::Node& over) {
    const engine::Rect top = testing_support::screenBox(over);
    const std::function<void(const engine::Node&, const std::string&)> walk =
        [&](const engine::Node& node, const std::string& path) {
            if (!node.isVisible() || &node == &over) return;
            const std::string at = path + "/" + node.getName();
            const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            if (widget && widget->isTouchEnabled()) {
                const engine::Rect box = testing_support::screenBox(node);
                EXPECT_FALSE(testing_support::overlap(box, top))
                    << at << " " << ::testing::PrintToString(box) << " lies under "
                    << over.getName() << " " << ::testing::PrintToString(top);
            }
            for (const auto& child : node.getChildren())
                walk(*child, at);
        };
    walk(root, "");
}

// The question the scene shows is the one given; a finger then taps its "确定". False (with a
// failure) when the question or its button is not there.
inline bool confirmQuestion(const std::string& question) {
    const auto scene = engine::Director::getInstance().getRunningScene();
    if (!scene) return false;
    const std::string shown = engine::dumpScreenTree(*scene);
    EXPECT_NE(shown.find(question), std::string::npos) << "no question " << question;
    if (shown.find(question) == std::string::npos) return false;
    // The shown word "确定" of its button: a finger on it presses the button.
    engine::NodePtr word;
    const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
        if (!node->isVisible()) return;
        const auto label = std::dynamic_pointer_cast<engine::Label>(node);
        if (label && label->getString() == "确定") word = node;
        for (const auto& child : node->getChildren())
            walk(child);
    };
    walk(scene);
    EXPECT_TRUE(word) << "no 确定 under " << question;
    if (!word) return false;
    fingerOn(*word);
    return true;
}

// A side bar as a finger finds it: its two tabs, its fold arrow, the part the arrow slides and
// the panel tab 1 shows, which tab is selected, and how the test lets time pass.
struct FingerBar {
    engine::NodePtr tab1, tab2, arrow, moved, panel;
    std::function<int()> selected;
    std::function<void(double)> wait;
    double inset = 1;
};

// A finger on the team tab shows it in place of the panel, one on the first tab brings the
// panel back; one on the arrow folds the bar off the right edge, and another brings it back.
inline void expectFingerWorks(const FingerBar& bar) {
    ASSERT_TRUE(bar.tab1 && bar.tab2 && bar.arrow && bar.moved && bar.panel);
    fingerOn(*bar.tab2);
    EXPECT_EQ(bar.selected(), 2) << "a finger on the team tab";
    EXPECT_FALSE(bar.panel->isVisibleInTree());
    fingerOn(*bar.tab1);
    EXPECT_EQ(bar.selected(), 1) << "a finger on the first tab";
    EXPECT_TRUE(bar.panel->isVisibleInTree());
    fingerOn(*bar.arrow);
    bar.wait(0.3);
    expectFoldedAway(*bar.moved);
    // Folded, the arrow stays at the edge: still clear of the dungeon's leave button.
    if (const auto scene = engine::Director::getInstance().getRunningScene())
        if (const auto leave = scene->findDescendantByName("dungeon_exit_icon"))
            expectNoneUnder(*scene, *leave);
    fingerOn(*bar.arrow);
    bar.wait(0.3);
    expectAtRightEdge(*bar.moved, bar.inset);
}

// No control anywhere on the running scene lies under the node.
inline void expectNoneOnSceneUnder(const engine::Node& over) {
    const auto scene = engine::Director::getInstance().getRunningScene();
    ASSERT_TRUE(scene);
    expectNoneUnder(*scene, over);
}

}  // namespace edge_bars
