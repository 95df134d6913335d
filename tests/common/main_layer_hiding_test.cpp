/*
 * Checks how open windows hide the nodes registered with CommonBackground. Each hide request
 * raises a shared counter and each show request lowers it, and the nodes stay hidden until it is
 * back at zero. What a node is asked to do in the meantime is remembered and carried out then. The
 * fixture resets the counter, registers two nodes and records the value sent with every visibility
 * event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/common_background.h"
#include "common/global_constants.h"
#include "services/global_event.h"
#include "support/engine_fixture.h"

using common::CommonBackground;

namespace {

class MainLayerHidingTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter lives in a singleton, so a value left over from another test would keep the
        // nodes hidden.
        common::GlobalConstants::getInstance().reset();
        services::GlobalEvent::getInstance().Bind(
            CommonBackground::ChangeVisible,
            [this](const services::EventArgs& a) { fired.push_back(a.at(0).toBool()); });
        icons = engine::Node::create();
        bar = engine::Node::create();
        scene->addChild(icons);
        scene->addChild(bar);
        CommonBackground::changeSetVisible(icons);
        CommonBackground::changeSetVisible(bar);
    }
    static int count() { return common::GlobalConstants::getInstance().backviewnum__; }

    engine::NodePtr icons;
    engine::NodePtr bar;
    std::vector<bool> fired;
};

TEST_F(MainLayerHidingTest, TwoWindowsKeepNodesHiddenUntilBothClose) {
    CommonBackground::setSomeLayerVisible(false);
    CommonBackground::setSomeLayerVisible(false);
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(icons->isVisible());
    EXPECT_FALSE(bar->isVisible());

    bar->setVisible(false);   // asked to hide meanwhile: stays hidden afterwards
    icons->setVisible(true);  // asked to show meanwhile: waits
    EXPECT_FALSE(icons->isVisible());

    CommonBackground::setSomeLayerVisible(true);
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(icons->isVisible());

    CommonBackground::setSomeLayerVisible(true);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(icons->isVisible());
    EXPECT_FALSE(bar->isVisible());
    // The event fires on every call, even on the second and third, which do not change what is
    // visible.
    EXPECT_EQ(fired, (std::vector<bool>{false, false, true, true}));

    // With nothing covering, a request is carried out at once.
    bar->setVisible(true);
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(MainLayerHidingTest, ShowingWithNoWindowOpenStaysAtZeroAndStillFires) {
    // No window is open, so this takes effect at once. It also becomes the node's own wish, which
    // the general show below respects.
    icons->setVisible(false);
    CommonBackground::setSomeLayerVisible(true);
    // The counter does not drop below zero; at -1 the next window would fail to hide anything.
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(icons->isVisible());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(fired, (std::vector<bool>{true}));
}

TEST_F(MainLayerHidingTest, RegisteringTwiceChangesNothingAndReleasedNodesAreSkipped) {
    CommonBackground::changeSetVisible(icons);
    EXPECT_EQ(CommonBackground::control_view_list().size(), 2u);

    // A hook the node had before is kept as its own setter.
    auto other = engine::Node::create();
    scene->addChild(other);
    int earlierHookCalls = 0;
    other->setVisibleHook([&](engine::Node& n, bool v) {
        // The count shows whether the earlier hook is still used once registration has put its own
        // in front. Hiding must reach it exactly once, and registering must not call it.
        ++earlierHookCalls;
        n.setVisibleBase(v);
    });
    CommonBackground::changeSetVisible(other);
    CommonBackground::setSomeLayerVisible(false);
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(earlierHookCalls, 1);

    bar->removeFromParent();  // released at the end of the frame
    step(1.0 / 60);
    EXPECT_FALSE(engine::isLive(bar));
    CommonBackground::setSomeLayerVisible(true);
    EXPECT_TRUE(icons->isVisible());
    EXPECT_TRUE(other->isVisible());
    // Three nodes were registered, and the released bar has been dropped from the list, which
    // leaves two.
    EXPECT_EQ(CommonBackground::control_view_list().size(), 2u);

    // A node never registered is left alone.
    auto loose = engine::Node::create();
    loose->setVisible(false);
    CommonBackground::setLayVisible(loose);
    EXPECT_FALSE(loose->isVisible());
}

}  // namespace
