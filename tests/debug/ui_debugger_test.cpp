/*
 * Drives the in-game node inspector as a user would and checks what it shows and changes. Tests
 * hang coloured layers under the top layer, open the window with UIDebug or the "uitool" command,
 * fetch it through openUIDebugger, and then act by direct calls, key presses or touches sent
 * through the event dispatcher. Results are read back from the window's rows, labels and current
 * node, and from the layers themselves, which the window moves and frames in place.
 * UIDebug(nullptr) closes the window, and from then on openUIDebugger returns an empty pointer.
 */
#include "debug/debugger/ui_debugger.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/gm_cmd.h"
#include "common/path_tool.h"
#include "debug/devtools_fixture.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/keyboard.h"
#include "engine/drawing/layer_color.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"

namespace {

using debug::UIDebugger;

class UIDebuggerTest : public debug_testing::DevtoolsTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, then the debug layer, and the top layer is looked up last,
        // so the pointer belongs to the layers built for this test.
        DevtoolsTest::SetUp();
        setUpDebugLayer();
        top = services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    }
    // Positions are relative to the parent, so nested layers add up: a child at (10, 10) in a
    // holder at (500, 300) starts at (510, 310) in the top layer. The returned pointer lets a test
    // compare it with curNode().
    engine::NodePtr add(const engine::NodePtr& parent, double x, double y, double w, double h) {
        auto n = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, w, h);
        n->setPosition(x, y);
        parent->addChild(n);
        return n;
    }
    engine::NodePtr top;
};

// Fifty children go in and forty rows come out, which pins the cap. Opening through the command
// and closing through UIDebug(nullptr) covers the whole life of the window.
TEST_F(UIDebuggerTest, UitoolListsTheTopLayerAtMostFortyRowsAndClosesAgain) {
    // The picture is written before the window opens, because the images checked below must name
    // it as their render file.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_56.png");
    for (int i = 0; i < 50; ++i)
        add(top, 600, 600, 10, 10);
    ASSERT_TRUE(common::GmCmd::getInstance().hasOperation("uitool"));
    common::GmCmd::getInstance().gm_callback("uitool");
    // This fetches the window that the command has just opened. It does not open one itself, as
    // the last line of the test shows.
    const auto ui = debug::openUIDebugger();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->rowTexts().size(), 40u);
    EXPECT_EQ(ui->rowTexts().front(), "LayerColor");
    EXPECT_DOUBLE_EQ(ui->listHeight(), 1700);
    // Both columns and every row lie on the stretched "bg_56".
    for (const auto& [root, name, w, h] :
         {std::tuple{ui->root(), "bg_l", 185.0, 380.0},
          std::tuple{ui->root(), "bg_r", 185.0, 380.0},
          std::tuple{find(ui->root(), "row_1"), "row_bg", 177.0, 32.0}}) {
        // The third entry searches from "row_1" instead of the window root, so the "row_bg" found
        // belongs to that row.
        const engine::NodePtr picture = find(root, name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->getContentSize().width, w) << name;
        EXPECT_EQ(picture->getContentSize().height, h) << name;
        // The cast gives null for a node of another type, so it is asserted before the render file
        // is read.
        const auto image = std::dynamic_pointer_cast<engine::ImageView>(picture);
        ASSERT_TRUE(image) << name;
        EXPECT_NE(image->getRenderFile().find("bg/bg_56"), std::string::npos) << name;
    }
    // insertTarget lists the children of its argument, not the argument itself. A childless node
    // therefore empties the list, which still reports a height of 350, not 0.
    ui->insertTarget(add(top, 0, 0, 5, 5));  // no children
    EXPECT_TRUE(ui->rowTexts().empty());
    EXPECT_DOUBLE_EQ(ui->listHeight(), 350);
    EXPECT_EQ(sentCount(10399), 0u);
    debug::UIDebug(nullptr);
    EXPECT_FALSE(debug::openUIDebugger());
}

// The background node must measure the full 400 by 400 of the window and draw from "bg_22". Only
// part of the path is compared, so directory prefix and extension stay free.
TEST_F(UIDebuggerTest, TheWindowStandsOnItsStretchedBackground) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_22.png");
    common::GmCmd::getInstance().gm_callback("uitool");
    const auto ui = debug::openUIDebugger();
    ASSERT_TRUE(ui);
    const engine::NodePtr picture = find(ui->root(), "bg");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getContentSize().width, 400);
    EXPECT_EQ(picture->getContentSize().height, 400);
    const auto image = std::dynamic_pointer_cast<engine::ImageView>(picture);
    ASSERT_TRUE(image);
    EXPECT_NE(image->getRenderFile().find("bg/bg_22"), std::string::npos);
    debug::UIDebug(nullptr);
}

// Separates three things the window tracks: the listed rows, the current node and the node whose
// values the labels show. They can differ, as after toChild, when the list shows the children of
// a, nothing is current and the labels still describe a.
TEST_F(UIDebuggerTest, RowsParentAndChildWalkTheTreeAndKeysMoveTheCurrentNode) {
    const auto holder = add(top, 500, 300, 300, 300);
    const auto a = add(holder, 10, 20, 50, 40);
    // Gives a one child, so that toChild has exactly one row to list.
    add(a, 1, 1, 5, 5);
    debug::UIDebug(top);
    const auto ui = debug::openUIDebugger();
    ui->insertTarget(holder);
    // Rows are numbered from 1, so this takes the first child of the holder.
    ui->clickUnit(1);
    EXPECT_EQ(ui->curNode(), a);
    EXPECT_EQ(ui->info('x'), "x:  10");
    EXPECT_EQ(ui->info('w'), "w:  50");
    ui->toChild();
    EXPECT_EQ(ui->rowTexts().size(), 1u);
    EXPECT_EQ(ui->info('x'), "x:  10");  // the labels still show the listed node
    EXPECT_FALSE(ui->curNode());
    ui->toChild();  // nothing current: nothing
    EXPECT_EQ(ui->rowTexts().size(), 1u);

    // toChild left nothing current, so the holder is listed and its first row picked again before
    // walking upwards.
    ui->insertTarget(holder);
    ui->clickUnit(1);
    ui->toParent();  // shows the holder, lists the top layer's children
    EXPECT_EQ(ui->info('x'), "x:  500");
    EXPECT_EQ(ui->nodes().size(), top->getChildrenCount());

    ui->insertTarget(holder);
    ui->clickUnit(1);
    auto& keys = engine::EventDispatcher::getInstance();
    // The press moves a one unit left at once and repeats every 0.2 s while the key is held. Half
    // a second covers the moves at 0, 0.2 and 0.4 s, so x goes from 10 to 7.
    keys.keyPressed(engine::KeyCode::A);
    for (int i = 0; i < 30; ++i)
        step(1.0 / 60);  // half a second of frames
    keys.keyReleased(engine::KeyCode::A);
    // Another half second after the release would include the repeat due at 0.6 s. The position
    // staying at 7 shows that the release ended the repeats.
    for (int i = 0; i < 30; ++i)
        step(1.0 / 60);
    EXPECT_EQ(a->getPositionX(), 7);  // at once, then at 0.2 and 0.4 s
}

// The point (530, 330) lies in the holder, which spans 500 to 800 across, and also in a, which
// spans 510 to 560. The inner node wins, and the list then shows both children of the holder.
TEST_F(UIDebuggerTest, ATouchOutsideTheWindowPicksANodeAndListsItsSiblings) {
    const auto holder = add(top, 500, 300, 300, 300);
    const auto a = add(holder, 10, 10, 50, 50);
    add(holder, 200, 200, 50, 50);
    debug::UIDebug(top);
    const auto ui = debug::openUIDebugger();
    engine::EventDispatcher::getInstance().tap({530, 330});
    EXPECT_EQ(ui->curNode(), a);
    EXPECT_EQ(ui->nodes().size(), 2u);
    EXPECT_TRUE(find(holder, "BORDER"));
}

// The pad works with differences between successive moves. From the start at (100, 100), the move
// to (103, 98) adds (3, -2) and the move to (110, 98) adds (7, 0), which takes a from (10, 20) to
// (20, 18).
TEST_F(UIDebuggerTest, TheDragPadMovesTheCurrentNodeByTheFingersMovementAfterItsFirstMove) {
    using T = engine::Widget::TouchEventType;
    const auto holder = add(top, 500, 300, 300, 300);
    const auto a = add(holder, 10, 20, 50, 40);
    debug::UIDebug(holder);
    const auto ui = debug::openUIDebugger();
    ASSERT_TRUE(ui->dragRect());
    ui->dragPad(T::MOVED, {0, 0});  // nothing current: ignored
    // Had this point been kept as a start, the later move to (100, 100) would shift a by 95 on
    // both axes.
    ui->dragPad(T::MOVED, {5, 5});
    ui->clickUnit(1);
    ui->dragPad(T::BEGAN, {100, 100});
    ui->dragPad(T::MOVED, {100, 100});  // only marks the start
    EXPECT_EQ(a->getPosition(), (engine::Vec2{10, 20}));
    ui->dragPad(T::MOVED, {103, 98});
    ui->dragPad(T::MOVED, {110, 98});
    EXPECT_EQ(a->getPosition(), (engine::Vec2{20, 18}));
    EXPECT_EQ(ui->info('x'), "x:  20");
    // The end of the touch drops the remembered point. Otherwise the next move, to (0, 0), would
    // throw the node by (-110, -98).
    ui->dragPad(T::ENDED, {110, 98});
    ui->dragPad(T::MOVED, {0, 0});  // a new drag starts again from its first move
    EXPECT_EQ(a->getPosition(), (engine::Vec2{20, 18}));
}

// The green frame hangs under the inspected holder and not under the window, so taking the window
// down is not enough: closing has to remove the frame as well.
TEST_F(UIDebuggerTest, TheCloseImageTakesTheWindowAndTheGreenFrameAway) {
    const auto holder = add(top, 500, 300, 300, 300);
    add(holder, 10, 10, 50, 50);
    debug::UIDebug(holder);
    const auto ui = debug::openUIDebugger();
    ui->clickUnit(1);
    ASSERT_TRUE(find(holder, "BORDER"));
    const auto closeRoot = find(ui->root(), "closeBtn");
    // The order matters: the null test guards the call after it, and the list must not be empty
    // when front() is used below.
    ASSERT_TRUE(closeRoot && !closeRoot->getChildren().empty());
    const auto close = std::dynamic_pointer_cast<engine::Button>(closeRoot->getChildren().front());
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getNormalFile(), common::PathTool::getBtnRes("close1"));
    tapOn(close);
    EXPECT_FALSE(debug::openUIDebugger());
    EXPECT_FALSE(find(holder, "BORDER"));
}

// The window follows the total movement of the finger since the press. Moves to +60, +20 and then
// +100, +50 end at (100, 50), not at the sum (160, 70).
TEST_F(UIDebuggerTest, DraggingTheRightColumnMovesTheWindow) {
    const auto holder = add(top, 500, 300, 300, 300);
    debug::UIDebug(holder);
    const auto ui = debug::openUIDebugger();
    const auto window = ui->root();
    ASSERT_EQ(window->getPosition(), (engine::Vec2{0, 0}));
    // A bare spot of the right column, which stands 10 in from the window's right edge.
    const engine::Vec2 start = window->convertToWorldSpace({385, 100});
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, start);
    touches.touchMoved(1, start + engine::Vec2{60, 20});
    touches.touchMoved(1, start + engine::Vec2{100, 50});
    touches.touchEnded(1, start + engine::Vec2{100, 50});
    EXPECT_EQ(window->getPosition(), (engine::Vec2{100, 50}));
    // A drag on the left column moves nothing.
    touches.touchBegan(2, window->convertToWorldSpace({100, 380}));
    touches.touchMoved(2, {900, 600});
    touches.touchEnded(2, {900, 600});
    EXPECT_EQ(window->getPosition(), (engine::Vec2{100, 50}));
}

// A press alone or a lift elsewhere must not choose a row. The final tap on row 2 shows that it
// could have been chosen all along.
TEST_F(UIDebuggerTest, ARowIsChosenOnlyByALiftOnIt) {
    const auto holder = add(top, 500, 300, 300, 300);
    const auto a = add(holder, 10, 10, 50, 50);
    const auto b = add(holder, 100, 10, 50, 50);
    debug::UIDebug(holder);
    const auto ui = debug::openUIDebugger();
    ASSERT_EQ(ui->rowTexts().size(), 2u);
    tapOn(find(ui->root(), "row_1"));
    EXPECT_EQ(ui->curNode(), a);
    // Pressed on row 2, moved off the window and lifted there: nothing chosen.
    const engine::NodePtr row2 = find(ui->root(), "row_2");
    // The middle of a row of 177 by 32, taken in world coordinates once and reused for the second
    // press. The list must therefore be back in place by then, which the two seconds of frames
    // below allow for.
    const engine::Vec2 at = row2->convertToWorldSpace({88, 16});
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    touches.touchMoved(1, {700, 650});
    touches.touchEnded(1, {700, 650});
    EXPECT_EQ(ui->curNode(), a);
    for (int i = 0; i < 120; ++i)
        step(1.0 / 60);  // the list the drag pulled settles back
    // Pressed and cancelled: nothing either.
    touches.touchBegan(2, at);
    touches.touchCancelled(2, at);
    EXPECT_EQ(ui->curNode(), a);
    tapOn(row2);
    EXPECT_EQ(ui->curNode(), b);
}

// The zero counts mean something only because the last tap, on the same spot with the window
// closed, does reach the game layer.
TEST_F(UIDebuggerTest, ATouchInsideTheWindowThatNoControlTakesNeverReachesTheGame) {
    // The game under the window: a touch layer over the whole screen.
    const auto& director = engine::Director::getInstance();
    auto game = engine::Layout::create();
    game->setContentSize(director.getVisibleSize());
    game->setPosition(director.getVisibleOrigin());
    game->setTouchEnabled(true);
    int reached = 0;
    // Only BEGAN is counted, so a whole tap adds one and not one for each phase.
    game->addTouchEventListener([&reached](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::BEGAN) ++reached;
    });
    services::ViewManager::getInstance().addToLayerByTag(game, services::ViewMgrTag::UI_TAG);
    debug::UIDebug(top);
    const auto ui = debug::openUIDebugger();
    ASSERT_TRUE(ui);
    // The window's margin and the left column above its list.
    for (const engine::Vec2 local : {engine::Vec2{5, 5}, engine::Vec2{100, 396}}) {
        engine::EventDispatcher::getInstance().tap(ui->root()->convertToWorldSpace(local));
        EXPECT_EQ(reached, 0) << local.x << "," << local.y;
    }
    debug::UIDebug(nullptr);
    engine::EventDispatcher::getInstance().tap({100, 396});
    EXPECT_EQ(reached, 1) << "the window gone, the game takes its touches";
}

// One box turns picking by touch on and off, the other the drawing of the frame. Each is tried in
// a state where the opposite result would show: the same tap picks nothing and then a.
TEST_F(UIDebuggerTest, TheCheckBoxesStartCheckedAndGovernPickingAndTheFrame) {
    const auto holder = add(top, 500, 300, 300, 300);
    const auto a = add(holder, 10, 10, 50, 50);
    const auto b = add(holder, 200, 200, 50, 50);
    debug::UIDebug(top);
    const auto ui = debug::openUIDebugger();
    ASSERT_TRUE(ui->checkBox() && ui->drawCBox());
    EXPECT_TRUE(ui->checkBox()->isSelected());
    EXPECT_TRUE(ui->drawCBox()->isSelected());

    ui->checkBox()->setSelected(false);  // no picks, but the touch is still swallowed
    engine::EventDispatcher::getInstance().tap({530, 330});
    EXPECT_FALSE(ui->curNode());

    ui->checkBox()->setSelected(true);
    engine::EventDispatcher::getInstance().tap({530, 330});
    EXPECT_EQ(ui->curNode(), a);
    ui->drawCBox()->setSelected(false);
    EXPECT_TRUE(find(holder, "BORDER"));  // the present frame stays until the node changes
    // The pick listed both children of the holder, so row 2 is b. Changing the node removes the
    // old frame, and with the box off no new one is drawn.
    ui->clickUnit(2);
    EXPECT_EQ(ui->curNode(), b);
    EXPECT_FALSE(find(holder, "BORDER"));
}

}  // namespace
