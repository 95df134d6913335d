/*
 * Checks the looping and one-shot skeleton effects made by AchieveCtrl::startAnimate, called
 * directly and through its feature link. SetUp writes a half-second skeleton and hangs a parent
 * node on the UI layer; the tests attach the returned effect there and advance time by hand. The
 * shared counter done shows whether, and how often, the completion callback ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/feature_links.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/node.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/game_services_fixture.h"
#include "services/view_manager.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::AchieveCtrl;

class AchieveAnimateTest : public game_testing::GameServicesTest {
  protected:
    // SetUp attaches to a layer found by tag, so the running scene has to be the view manager's
    // own.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        GameServicesTest::SetUp();
        testing_support::writeSkeleton(writableDir(), "E9001", {{"E9001", 0.5, {}}});
        parent = engine::Node::create();
        services::ViewManager::getInstance()
            .getLayerByTag(services::ViewMgrTag::UI_TAG)
            ->addChild(parent);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            step(1.0 / 60);
    }
    engine::NodePtr parent;
    int done = 0;
};

TEST_F(AchieveAnimateTest, ALoopNeverReportsAndAOnceReportsOnceThenLeaves) {
    auto loop = AchieveCtrl::startAnimate(
        "E9001", [this] { ++done; }, 10, 20);
    parent->addChild(loop);
    ASSERT_TRUE(loop->getCurrent(0));
    EXPECT_EQ(loop->getCurrent(0)->getAnimationName(), "E9001");
    EXPECT_EQ(loop->getPosition(), (engine::Vec2{10, 20}));
    EXPECT_EQ(loop->getAnchorPoint(), (engine::Vec2{0.5, 0.5}));
    // Two seconds cover four rounds of the 0.5 second animation, so a loop that reported at the
    // end of a round would be caught.
    run(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(loop->getParent(), parent.get());

    auto once = AchieveCtrl::startAnimate(
        "E9001", [this] { ++done; }, 0, 0, true);
    parent->addChild(once);
    EXPECT_EQ(once->getPosition(), (engine::Vec2{0, 0}));
    run(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(once->getParent()) << "removed itself";
}

TEST_F(AchieveAnimateTest, AMissingSkeletonReportsAtOnceAndAHalfPositionIsIgnored) {
    auto missing = AchieveCtrl::startAnimate(
        "E0000", [this] { ++done; }, 5, 5, true);
    EXPECT_EQ(done, 1) << "before it returns";
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->getCurrent(0));
    // With y empty the given x is dropped as well: the node stays at 0, 0 and not at 30, 0.
    auto half = AchieveCtrl::startAnimate("E9001", {}, 30, std::nullopt);
    EXPECT_EQ(half->getPosition(), (engine::Vec2{0, 0}));
}

// Callers built earlier reach it through their link: (name, onDone, x, y, once).
TEST_F(AchieveAnimateTest, TheLinkTakesTheCallersArguments) {
    // The link takes engine values, so the callback travels as an object value around a shared
    // std::function.
    auto fn = std::make_shared<std::function<void()>>([this] { ++done; });
    const Value made = base::FeatureLinks::call(
        "AchieveCtrl.startAnimate",
        {Value("E9001"), Value::object(fn), Value(3), Value(4), Value(true)});
    const auto node = made.toObject<engine::Node>();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getPosition(), (engine::Vec2{3, 4}));
    parent->addChild(node);
    run(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(node->getParent());
}

}  // namespace
