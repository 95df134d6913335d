#include "common/countdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/side_fold.h"
#include "engine/core/node.h"
#include "services/game_net.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kTag = 77;

class CountdownTest : public testing_support::EngineTest {
  protected:
    engine::NodePtr placed() {
        auto node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
    void seconds(int n) {
        for (int i = 0; i < n * 10; ++i)
            step(0.1);
    }
};

TEST_F(CountdownTest, ShowsEachSecondDownToZeroThenEndsOnce) {
    const auto node = placed();
    std::vector<int64_t> shown;
    int ended = 0;
    common::runCountdown(
        node, kTag, 2, [&](int64_t s) { shown.push_back(s); }, [&] { ++ended; });
    EXPECT_EQ(shown, (std::vector<int64_t>{2}));
    seconds(2);
    EXPECT_EQ(shown, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(ended, 0);
    seconds(4);
    EXPECT_EQ(shown, (std::vector<int64_t>{2, 1, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(node->getActionByTag(kTag), nullptr);
}

TEST_F(CountdownTest, NothingLeftEndsAtOnceAndANewCountdownReplacesTheOld) {
    const auto node = placed();
    int ended = 0;
    std::vector<int64_t> shown;
    common::runCountdown(
        node, kTag, 0, [&](int64_t s) { shown.push_back(s); }, [&] { ++ended; });
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ended, 1);

    common::runCountdown(node, kTag, 5, [&](int64_t s) { shown.push_back(-s); });
    common::runCountdown(node, kTag, 1, [&](int64_t s) { shown.push_back(s); });
    seconds(3);
    EXPECT_EQ(shown, (std::vector<int64_t>{-5, 1, 0}));
}

TEST_F(CountdownTest, AnEndThatRemovesTheNodeAndAStepThatStopsAreSafe) {
    auto node = placed();
    const std::weak_ptr<engine::Node> weak = node;
    common::runCountdown(node, kTag, 1, {}, [weak] {
        if (const auto n = weak.lock()) n->removeFromParent();
    });
    node.reset();
    seconds(3);
    EXPECT_TRUE(weak.expired());

    const auto other = placed();
    int steps = 0;
    common::everySecond(other, kTag, [&] { return ++steps < 2; });
    seconds(5);
    EXPECT_EQ(steps, 2);
}

// The count to an end time reads the server clock: it turns with the server's second, a clock set
// forward by the server moves it at once, and the first second below 0 ends it.
TEST_F(CountdownTest, ACountToAnEndTimeFollowsTheServerClock) {
    auto& net = services::GameNet::getInstance();
    net.setServerTime(1000.5);
    const auto node = placed();
    std::vector<int64_t> shown;
    int ended = 0;
    common::runCountdownTo(
        node, kTag, 1010, [&](int64_t s) { shown.push_back(s); }, [&] { ++ended; });
    seconds(1);
    EXPECT_EQ(shown, (std::vector<int64_t>{10, 9})) << "9 from the server's 1001, half a second in";
    net.setServerTime(1008.5);
    step(0.1);
    EXPECT_EQ(shown, (std::vector<int64_t>{10, 9, 2}));
    seconds(3);
    EXPECT_EQ(shown, (std::vector<int64_t>{10, 9, 2, 1, 0}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(node->getActionByTag(kTag), nullptr);

    common::runCountdownTo(
        node, kTag, 1000, [&](int64_t s) { shown.push_back(s); }, [&] { ++ended; });
    EXPECT_EQ(ended, 2) << "an end time passed ends at once";
    EXPECT_EQ(shown.size(), 5u);
}

// A screen's count run again to the end it counts to: it runs on in its own second, one that ran
// out draws its end again, and another end starts afresh.
TEST_F(CountdownTest, AHeldCountToTheSameEndRunsOnAndAnotherEndStartsAfresh) {
    auto& net = services::GameNet::getInstance();
    net.setServerTime(1000.5);
    const auto node = placed();
    common::CountdownTo count;
    std::vector<int64_t> shown;
    int ended = 0;
    const auto run = [&](int64_t end) {
        count.run(
            node, kTag, end, [&](int64_t s) { shown.push_back(s); }, [&] { ++ended; });
    };
    run(1003);
    seconds(1);
    run(1003);
    EXPECT_EQ(shown, (std::vector<int64_t>{3, 2})) << "the same end leaves the count running";
    seconds(3);
    EXPECT_EQ(shown, (std::vector<int64_t>{3, 2, 1, 0}));
    EXPECT_EQ(ended, 1);
    run(1003);
    EXPECT_EQ(ended, 2) << "one that ran out draws its end";
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(node->getActionByTag(kTag), nullptr);

    run(1010);
    EXPECT_EQ(shown.back(), 6);
    count.stop();
    EXPECT_EQ(node->getActionByTag(kTag), nullptr);
    run(1010);
    EXPECT_EQ(shown.back(), 6) << "after a stop the same end counts anew";
    EXPECT_NE(node->getActionByTag(kTag), nullptr);
}

// A held count whose frames stalled (the device slept; the server's clock went 50 s on while the
// client ran none) reads the time left, and goes on turning with the server's second.
TEST_F(CountdownTest, AHeldCountReadsTheTimeLeftAfterFramesStalled) {
    auto& net = services::GameNet::getInstance();
    net.setServerTime(1000.5);
    const auto node = placed();
    common::CountdownTo count;
    std::vector<int64_t> shown;
    const auto run = [&] { count.run(node, kTag, 1100, [&](int64_t s) { shown.push_back(s); }); };
    run();
    seconds(2);
    EXPECT_EQ(shown, (std::vector<int64_t>{100, 99, 98}));
    net.setServerTime(1052.5);
    run();
    step(0.1);
    EXPECT_EQ(shown.back(), 48);
    step(0.3);
    run();
    EXPECT_EQ(shown.back(), 48) << "the same end again mid-second";
    step(0.2);
    EXPECT_EQ(shown.back(), 47) << "at the server's next second";
}

TEST_F(CountdownTest, ASideBarFoldsOutAndBackWithItsArrow) {
    const auto moving = placed();
    moving->setPosition(0, 40);
    const auto arrow = placed();
    arrow->setScaleX(-1);
    common::SideFold fold(0.2);
    EXPECT_TRUE(fold.toggle(moving, arrow, 300));
    EXPECT_FALSE(fold.toggle(moving, arrow, 300)) << "a tap while it slides is ignored";
    seconds(1);
    EXPECT_TRUE(fold.isFolded());
    EXPECT_FALSE(fold.isSliding());
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 300);
    EXPECT_DOUBLE_EQ(moving->getPositionY(), 40);
    EXPECT_EQ(arrow->getScaleX(), 1);
    EXPECT_TRUE(fold.toggle(moving, arrow, 300));
    seconds(1);
    EXPECT_FALSE(fold.isFolded());
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 0);
    EXPECT_EQ(arrow->getScaleX(), -1);

    // A slide stopped half way and asked back goes back, whichever way it was heading.
    fold.toggle(moving, arrow, 300);
    step(0.1);
    fold.stop(moving);
    EXPECT_GT(moving->getPositionX(), 0);
    EXPECT_FALSE(fold.isFolded());
    EXPECT_TRUE(fold.slideTo(moving, arrow, 300, false));
    seconds(1);
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 0);
    EXPECT_FALSE(fold.isFolded());

    // A bar dropped while it slides is never reached by the slide's end.
    auto dropped = std::make_unique<common::SideFold>(0.2);
    dropped->toggle(moving, arrow, 300);
    dropped.reset();
    seconds(1);
    EXPECT_DOUBLE_EQ(moving->getPositionX(), 300);
}

}  // namespace
