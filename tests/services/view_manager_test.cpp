/*
 * Covers how the view layers sit on the main scene and how per-frame calls run and stop, with the
 * fixture supplying the director and the frame steps. The services are reached through
 * getInstance, so the tests work on shared objects and not on copies of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "services/render_mgr.h"
#include "services/view_manager.h"
#include "support/services_fixture.h"

using services::ViewManager;
using services::ViewMgrTag;

class ViewManagerTest : public testing_support::ServicesTest {};

TEST_F(ViewManagerTest, LayersStackInOrderOnTheMainScene) {
    auto& vm = ViewManager::getInstance();
    auto scene = vm.getMainScene();
    EXPECT_EQ(director().getRunningScene(), scene);
    auto ui = vm.getLayerByTag(ViewMgrTag::UI_TAG);
    auto msg = vm.getLayerByName("msg");
    ASSERT_TRUE(ui && msg);
    EXPECT_EQ(vm.getLayerByName("ui"), ui);
    EXPECT_LT(ui->getLocalZOrder(), msg->getLocalZOrder());
    EXPECT_EQ(vm.getLayerByName("nope"), nullptr);

    auto node = engine::Node::create();
    vm.addToLayerByTag(node, ViewMgrTag::MSG_TAG, 3);
    EXPECT_EQ(node->getParent(), msg.get());
    vm.setUIVisible(false);
    EXPECT_FALSE(ui->isVisible());
}

TEST_F(ViewManagerTest, ResetBuildsANewMainScene) {
    auto first = ViewManager::getInstance().getMainScene();
    director().reset();
    // The getter is asked again after the reset, because the scene it returned earlier is no
    // longer the current one.
    auto second = ViewManager::getInstance().getMainScene();
    EXPECT_NE(first, second);
    EXPECT_TRUE(engine::isLive(second));
}

TEST_F(ViewManagerTest, RenderMgrNamedFrameCallsAndNextFrame) {
    auto& rm = services::RenderMgr::getInstance();
    int frames = 0, next = 0;
    rm.frameAddCall([&](double dt) { ++frames; }, "f");
    rm.doNextFrame([&] { ++next; });
    EXPECT_TRUE(rm.getRenderCallById("f"));
    // Two steps tell the calls apart: the named one counts 2, the next-frame one stays at 1.
    step(0.016);
    step(0.016);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(next, 1);
    rm.frameRemoveCall("f");
    step(0.016);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(rm.getRenderCallById("f"));
}
