#include "debug/debug_ui_helper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/gm_cmd.h"
#include "common/path_tool.h"
#include "debug/devtools_fixture.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/keyboard.h"
#include "engine/drawing/layer_color.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "services/view_manager.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using debug::DebugUIHelper;

class DebugUIHelperTest : public debug_testing::DevtoolsTest {
  protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        setUpDebugLayer();
        // Level 1 is the layer, level 2 a holder; pickable nodes lie below.
        holder = engine::Node::create();
        // At the screen's left edge, so what it holds stands where the screen shows it.
        holder->setPosition(engine::Director::getInstance().getVisibleOrigin());
        services::ViewManager::getInstance().addToLayerByTag(holder, services::ViewMgrTag::UI_TAG);
    }
    engine::NodePtr box(const std::string& name, double x, double y, double w, double h,
                        const engine::NodePtr& parent = nullptr) {
        auto n = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, w, h);
        n->setName(name);
        n->setPosition(x, y);
        (parent ? parent : holder)->addChild(n);
        return n;
    }
    static void press(engine::KeyCode k) { engine::EventDispatcher::getInstance().keyPressed(k); }
    static void release(engine::KeyCode k) {
        engine::EventDispatcher::getInstance().keyReleased(k);
    }
    engine::NodePtr holder;
};

TEST_F(DebugUIHelperTest, ThePickTakesTheNarrowestThenTheLowestAndPassesOverFullScreenNodes) {
    const auto scene = services::ViewManager::getInstance().getMainScene();
    box("full", 0, 0, 1280, 720);
    EXPECT_EQ(DebugUIHelper::pick(scene, {50, 50}), nullptr);
    const auto wide = box("wide", 0, 0, 200, 100);
    EXPECT_EQ(DebugUIHelper::pick(scene, {50, 50}), wide);
    const auto narrow = box("narrow", 0, 0, 100, 300);
    EXPECT_EQ(DebugUIHelper::pick(scene, {50, 50}), narrow);
    const auto low = box("low", 0, 0, 100, 80);
    box("same", 0, 0, 100, 80);  // met later, equal: the first stays
    EXPECT_EQ(DebugUIHelper::pick(scene, {50, 50}), low);
    const auto child = box("child", 10, 10, 20, 20, wide);
    EXPECT_EQ(DebugUIHelper::pick(scene, {15, 15}), child);
}

TEST_F(DebugUIHelperTest, ATouchPicksALowerNodeEvenWhenItIsWider) {
    common::GmCmd::getInstance().runOperation("debugUi");
    auto& ui = DebugUIHelper::getInstance(nullptr);
    ASSERT_TRUE(ui.isOpen());
    const auto tall = box("tall", 0, 0, 100, 300);
    const auto flat = box("flat", 0, 0, 150, 50);
    engine::EventDispatcher::getInstance().tap({50, 25});
    EXPECT_EQ(ui.obj(), flat) << "not narrower, but lower";
    EXPECT_NE(ui.obj(), tall);
}

TEST_F(DebugUIHelperTest, UIDebugOpensOnTheGmButtonAndWalksToParentAndBack) {
    common::GmCmd::getInstance().runOperation("debugUi");
    ASSERT_TRUE(DebugUIHelper::exists());
    auto& ui = DebugUIHelper::getInstance(nullptr);
    EXPECT_TRUE(ui.isOpen());
    EXPECT_EQ(ui.rowText("Name:"), "gm_button");
    const auto first = ui.obj();
    ui.toParent();
    EXPECT_EQ(ui.obj(), first->getParent()->shared_from_this());
    ui.toBack();
    EXPECT_EQ(ui.obj(), first);
    ui.toBack();  // swaps between the last two
    EXPECT_NE(ui.obj(), first);
    // A second getInstance keeps the node it inspects.
    const auto other = box("other", 300, 300, 50, 50);
    EXPECT_NE(DebugUIHelper::getInstance(other).obj(), other);
}

TEST_F(DebugUIHelperTest, TheValueBoxesDrawNoBackgroundAndShowBlueText) {
    // The shared boxes' default picture exists, so a box that took it would show it.
    testing_support::writePng(writableDir() / "resource" / "bg" / "input_bg.png");
    const auto target = box("t", 100, 100, 50, 40);
    auto& ui = DebugUIHelper::getInstance(target);
    ui.open();
    std::vector<std::shared_ptr<engine::EditBox>> boxes;
    std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
        if (auto e = std::dynamic_pointer_cast<engine::EditBox>(n)) boxes.push_back(e);
        for (const auto& c : n->getChildren())
            walk(c);
    };
    const engine::NodePtr panel =
        find(engine::Director::getInstance().getRunningScene(), "debug_ui_helper");
    ASSERT_TRUE(panel);
    walk(panel);
    ASSERT_EQ(boxes.size(), 11u + 4u);
    for (const auto& e : boxes) {
        EXPECT_EQ(e->getBackgroundImage(), "");
        EXPECT_EQ(e->getFontColor(), (engine::Color4B{0, 0, 255, 255}));
    }
    ui.close();
}

TEST_F(DebugUIHelperTest, EditsApplyOnlyChangedTextAndKeysNudgeShownOrHidden) {
    const auto target = box("t", 100, 100, 50, 40);
    target->setScale(2);
    auto& ui = DebugUIHelper::getInstance(target);
    ui.open();
    EXPECT_EQ(ui.rowText("宽(W):"), "100");
    ui.editRow("宽(W):", "60");  // sets the content width; the box shows the scaled box
    EXPECT_EQ(target->getContentSize().width, 60);
    EXPECT_EQ(ui.rowText("宽(W):"), "120");
    ui.editRow("UI坐标(X):", "abc");
    EXPECT_EQ(target->getPositionX(), 100);

    press(engine::KeyCode::D);
    EXPECT_EQ(target->getPositionX(), 101);
    step(0.25);
    EXPECT_EQ(target->getPositionX(), 102);  // held: the repeat after 0.2 s
    release(engine::KeyCode::D);
    step(1);
    EXPECT_EQ(target->getPositionX(), 102);
    ASSERT_TRUE(find(holder, "draw_border"));
    // The close image at the panel's corner hides it and takes the frame away.
    const auto closeRoot = find(ui.container(), "close_btn");
    ASSERT_TRUE(closeRoot && !closeRoot->getChildren().empty());
    const auto closeBtn =
        std::dynamic_pointer_cast<engine::Button>(closeRoot->getChildren().front());
    ASSERT_TRUE(closeBtn);
    EXPECT_EQ(closeBtn->getNormalFile(), common::PathTool::getBtnRes("close1"));
    EXPECT_FALSE(find(ui.container(), "关闭"));
    tapOn(closeBtn);
    EXPECT_FALSE(ui.isOpen());
    EXPECT_EQ(find(holder, "draw_border"), nullptr);
    press(engine::KeyCode::W);
    release(engine::KeyCode::W);
    EXPECT_EQ(target->getPositionY(), 101);
}

// The frame of a picked node outlines the box the node is drawn in: a layer standing by its
// corner (at the screen's origin, or scaled), and a node hung from its centre.
TEST_F(DebugUIHelperTest, TheFrameOfAPickedNodeOutlinesItsDrawnBox) {
    const auto atOrigin = box("at_origin", 0, 0, 40, 40);
    const auto scaled = box("scaled", 100, 100, 50, 40);
    scaled->setScale(2);
    const auto centred = box("centred", 1100, 600, 80, 40);
    centred->setIgnoreAnchorPointForPosition(false);
    centred->setAnchorPoint({0.5, 0.5});
    auto& ui = DebugUIHelper::getInstance(centred);
    ui.open();
    for (const auto& node : {atOrigin, scaled, centred}) {
        SCOPED_TRACE(node->getName());
        const engine::Rect drawn = testing_support::screenBox(*node);
        engine::EventDispatcher::getInstance().tap(
            {drawn.origin.x + drawn.size.width / 2, drawn.origin.y + drawn.size.height / 2});
        ASSERT_EQ(ui.obj(), node);
        const auto frame = find(holder, "draw_border");
        ASSERT_TRUE(frame);
        EXPECT_EQ(testing_support::screenBox(*frame), drawn);
    }
    ui.close();
}

TEST_F(DebugUIHelperTest, DraggingThePanelsBackgroundMovesThePanelAndPicksNothing) {
    const auto target = box("t", 100, 100, 50, 40);
    auto& ui = DebugUIHelper::getInstance(target);
    ui.open();
    const auto panel = ui.container();
    const engine::Vec2 corner = panel->convertToWorldSpace({20, 20});
    box("under", corner.x - 10, corner.y - 10, 40, 40);
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, corner);
    touches.touchMoved(1, {700, 400});
    touches.touchEnded(1, {700, 400});
    EXPECT_EQ(ui.obj(), target);
    const engine::Vec2 centre = panel->convertToWorldSpace({160, 260});
    EXPECT_DOUBLE_EQ(centre.x, 700);
    EXPECT_DOUBLE_EQ(centre.y, 400);
    // Outside the panel a touch still picks.
    touches.tap(corner);
    EXPECT_EQ(ui.obj()->getName(), "under");
}

TEST_F(DebugUIHelperTest, ColourRowShowsTheFirstColourNotWhiteAndEditsItsSource) {
    auto& ui = DebugUIHelper::getInstance(holder);
    auto rgba = [&ui] {
        return ui.rowText("字体颜色:R") + "," + ui.rowText("字体颜色:G") + "," +
               ui.rowText("字体颜色:B") + "," + ui.rowText("字体颜色:A");
    };
    // White text colour: the node colour shows and takes the edit; no alpha, so A shows 255.
    auto white = engine::Label::createWithSystemFont("w", "", 20);
    white->setTextColor({255, 255, 255, 40});
    white->setColor(engine::Color3B{10, 20, 30});
    holder->addChild(white);
    ui.setNewObj(white);
    EXPECT_EQ(rgba(), "10,20,30,255");
    ui.editRow("字体颜色:G", "99");
    EXPECT_EQ(white->getColor(), (engine::Color3B{10, 99, 30}));
    EXPECT_EQ(white->getTextColor(), (engine::Color4B{255, 255, 255, 40}));
    ui.editRow("字体颜色:A", "7");  // a colour of three components has no alpha
    EXPECT_EQ(white->getTextColor().a, 40);

    // A coloured text: its four components show, one edit keeps the other three.
    auto red = engine::Label::createWithSystemFont("r", "", 20);
    red->setTextColor({200, 1, 2, 100});
    holder->addChild(red);
    ui.setNewObj(red);
    EXPECT_EQ(rgba(), "200,1,2,100");
    ui.editRow("字体颜色:A", "60");
    ui.editRow("字体颜色:R", "x");  // not a number: the component keeps its value
    EXPECT_EQ(red->getTextColor(), (engine::Color4B{200, 1, 2, 60}));
    EXPECT_EQ(red->getColor(), (engine::Color3B{255, 255, 255}));

    // A button's title colour wins over its white node colour.
    auto button = engine::Button::create();
    button->setTitleColor({5, 6, 7});
    holder->addChild(button);
    ui.setNewObj(button);
    EXPECT_EQ(rgba(), "5,6,7,255");
    ui.editRow("字体颜色:B", "70");
    EXPECT_EQ(button->getTitleColor(), (engine::Color3B{5, 6, 70}));
}

TEST_F(DebugUIHelperTest, FontRowEditsTheSizeOfTheNodeThatHasOne) {
    auto& ui = DebugUIHelper::getInstance(holder);
    auto label = engine::Label::createWithSystemFont("t", "", 18);
    holder->addChild(label);
    ui.setNewObj(label);
    EXPECT_EQ(ui.rowText("字体大小(Y):"), "18");
    ui.editRow("字体大小(Y):", "25.5");
    EXPECT_EQ(label->getSystemFontSize(), 25.5);
    EXPECT_EQ(ui.rowText("字体大小(Y):"), "25.5");

    auto button = engine::Button::create();
    button->setTitleFontSize(30);
    holder->addChild(button);
    ui.setNewObj(button);
    EXPECT_EQ(ui.rowText("字体大小(Y):"), "30");
    ui.editRow("字体大小(Y):", "14");
    EXPECT_EQ(button->getTitleFontSize(), 14);

    // A plain node has no font size: the box is empty and an edit changes nothing.
    const auto plain = box("plain", 0, 0, 40, 40);
    ui.setNewObj(plain);
    EXPECT_EQ(ui.rowText("字体大小(Y):"), "");
    ui.editRow("字体大小(Y):", "40");
    EXPECT_EQ(ui.rowText("字体大小(Y):"), "");
}

}  // namespace
