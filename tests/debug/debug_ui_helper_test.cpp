#include "debug/debug_ui_helper.h"

#include <gtest/gtest.h>

#include "common/gm_cmd.h"
#include "debug/devtools_fixture.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/keyboard.h"
#include "engine/drawing/layer_color.h"
#include "services/view_manager.h"

namespace {

using debug::DebugUIHelper;

class DebugUIHelperTest : public debug_testing::DevtoolsTest {
  protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        setUpDebugLayer();
        // Level 1 is the layer, level 2 a holder; pickable nodes lie below.
        holder = engine::Node::create();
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

TEST_F(DebugUIHelperTest, EditsApplyOnlyChangedTextAndKeysNudgeOnlyWhileOpen) {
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
    ui.close();
    press(engine::KeyCode::W);
    release(engine::KeyCode::W);
    EXPECT_EQ(target->getPositionY(), 100);
    EXPECT_EQ(find(holder, "draw_border"), nullptr);
}

}  // namespace
