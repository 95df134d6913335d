/*
 * Checks how node actions change a node over time: end values, progress within a run, composition,
 * easing, and what callbacks may do to the actions that run them. The fixture gives each test a
 * node in the scene with a known look; a test starts actions on it, steps the scene by chosen
 * times, and then reads the node and the number of actions still running. Time passes for an
 * action only while its node is in the scene. Composite actions hand time down to their children,
 * and a finished action leaves the running list in the step that ends it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine::ActionEase;
using engine::BezierBy;
using engine::BezierTo;
using engine::Blink;
using engine::CallFunc;
using engine::CallFuncN;
using engine::Color3B;
using engine::DelayTime;
using engine::EaseBackIn;
using engine::EaseBackInOut;
using engine::EaseBackOut;
using engine::EaseBounceIn;
using engine::EaseBounceInOut;
using engine::EaseBounceOut;
using engine::EaseCubicActionIn;
using engine::EaseCubicActionInOut;
using engine::EaseCubicActionOut;
using engine::EaseElasticIn;
using engine::EaseElasticInOut;
using engine::EaseElasticOut;
using engine::EaseExponentialIn;
using engine::EaseExponentialInOut;
using engine::EaseExponentialOut;
using engine::EaseIn;
using engine::EaseInOut;
using engine::EaseOut;
using engine::EaseQuadraticActionIn;
using engine::EaseQuadraticActionInOut;
using engine::EaseQuadraticActionOut;
using engine::EaseSineIn;
using engine::EaseSineInOut;
using engine::EaseSineOut;
using engine::FadeIn;
using engine::FadeOut;
using engine::FadeTo;
using engine::FiniteActionPtr;
using engine::Hide;
using engine::JumpBy;
using engine::JumpTo;
using engine::MoveBy;
using engine::MoveTo;
using engine::Node;
using engine::NodePtr;
using engine::NodeWeak;
using engine::Place;
using engine::ProgressFromTo;
using engine::ProgressTarget;
using engine::ProgressTo;
using engine::RemoveSelf;
using engine::Repeat;
using engine::RepeatForever;
using engine::RotateBy;
using engine::RotateTo;
using engine::ScaleBy;
using engine::ScaleTo;
using engine::Sequence;
using engine::Show;
using engine::Spawn;
using engine::Speed;
using engine::TintBy;
using engine::TintTo;
using engine::ToggleVisibility;
using engine::Vec2;

namespace {

// Everything an action can change on a node, compared exactly.
struct Look {
    Vec2 pos;
    double scaleX, scaleY, rotation;
    int opacity;
    Color3B color;
    bool visible;
    // The comparison is exact for the doubles too, so an end value that is off by a rounding error
    // fails.
    bool operator==(const Look&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it in failure messages. The colour
// parts are converted to int because a stream would print bytes as characters.
void PrintTo(const Look& l, std::ostream* os) {
    *os << "pos(" << l.pos.x << ", " << l.pos.y << ") scale(" << l.scaleX << ", " << l.scaleY
        << ") rot " << l.rotation << " opacity " << l.opacity << " color(" << int(l.color.r) << ", "
        << int(l.color.g) << ", " << int(l.color.b) << ") visible " << l.visible;
}

Look lookOf(const Node& n) {
    // The values fill the members by position, so they have to stay in the order in which Look
    // declares them.
    return {n.getPosition(), n.getScaleX(), n.getScaleY(), n.getRotation(),
            n.getOpacity(),  n.getColor(),  n.isVisible()};
}

class ActionsTest : public testing_support::EngineTest {
  protected:
    // The starting look is deliberately uneven, with position (10, 20), scale 2 and rotation 30,
    // so that a relative action and an absolute one with the same argument end differently. The
    // snapshot comes last, once everything is set.
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        scene->addChild(node);
        node->setPosition(10, 20);
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(200);
        node->setColor({100, 100, 100});
        start = lookOf(*node);
    }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i)
            step(dt);
    }
    size_t running() const { return node->getNumberOfRunningActions(); }

    NodePtr node;
    // The look from SetUp. Tests that change the node can go back to it or build the expected
    // result from it.
    Look start{};
};

// A node with a percentage, as the progress timer will have.
class Bar : public Node, public ProgressTarget {
  public:
    void setPercentage(double p) override { percentage = p; }
    double getPercentage() const override { return percentage; }
    // Starts at 20, not 0, so that a progress action which ignores the present value gives a wrong
    // middle value.
    double percentage = 20;
};

// Runs each action once as made and once as a clone, over ten frames of 0.1 s, and compares the
// whole look. A property the action should not touch is thereby checked along with the one it
// should.
TEST_F(ActionsTest, IntervalActionsLandExactlyOnTheirEndValuesOnTheLastFrame) {
    struct Case {
        const char* name;
        // Builds a new action on each call, so the plain round and the clone round do not share
        // one that has already run.
        std::function<FiniteActionPtr()> make;
        // Receives a copy of the starting look and changes only what the action should change.
        // ScaleBy multiplies, for example, so 1.5 on a scale of 2 is expected to give 3.
        std::function<void(Look&)> expect;
    };
    const std::vector<Case> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(1, {50.3, 60.7});
         },
         [](Look& l) {
             l.pos = {50.3, 60.7};
         }},
        {"MoveBy",
         [] {
             // Relative to the start (10, 20), so (5, -5) ends at (15, 15).
             return MoveBy::create(1, {5, -5});
         },
         [](Look& l) {
             l.pos = {15, 15};
         }},
        {"JumpTo",
         [] {
             return JumpTo::create(1, {40.1, 20.2}, 30, 3);
         },
         [](Look& l) {
             l.pos = {40.1, 20.2};
         }},
        {"JumpBy",
         [] {
             return JumpBy::create(1, {10, 0}, 30, 2);
         },
         [](Look& l) {
             l.pos = {20, 20};
         }},
        {"BezierTo",
         [] {
             // All three points are absolute here and the node ends on the last one. BezierBy
             // below takes its points from the start instead, so its end point (5, 5) becomes (15,
             // 25).
             return BezierTo::create(1, {{0, 100}, {50, 100}, {70.1, 0.3}});
         },
         [](Look& l) {
             l.pos = {70.1, 0.3};
         }},
        {"BezierBy",
         [] {
             return BezierBy::create(1, {{0, 100}, {50, 100}, {5, 5}});
         },
         [](Look& l) {
             l.pos = {15, 25};
         }},
        {"ScaleTo uniform", [] { return ScaleTo::create(1, 3); },
         [](Look& l) { l.scaleX = l.scaleY = 3; }},
        {"ScaleTo x/y", [] { return ScaleTo::create(1, 0.5, 4); },
         [](Look& l) { l.scaleX = 0.5, l.scaleY = 4; }},
        {"ScaleBy uniform", [] { return ScaleBy::create(1, 1.5); },
         [](Look& l) { l.scaleX = l.scaleY = 3; }},
        {"ScaleBy x/y", [] { return ScaleBy::create(1, 2, 0.5); },
         [](Look& l) { l.scaleX = 4, l.scaleY = 1; }},
        // Several turns away: the turns are made and the angle is kept as given.
        {"RotateTo", [] { return RotateTo::create(1, 750); }, [](Look& l) { l.rotation = 750; }},
        {"RotateBy", [] { return RotateBy::create(1, -90); }, [](Look& l) { l.rotation = -60; }},
        {"FadeIn", [] { return FadeIn::create(1); }, [](Look& l) { l.opacity = 255; }},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Look& l) { l.opacity = 0; }},
        {"FadeTo", [] { return FadeTo::create(1, 128); }, [](Look& l) { l.opacity = 128; }},
        {"TintTo", [] { return TintTo::create(1, 1, 2, 250); },
         [](Look& l) {
             l.color = {1, 2, 250};
         }},
        {"TintBy clamps", [] { return TintBy::create(1, 50, -150, 10); },
         [](Look& l) {
             // Starting from 100 in each part, +50 gives 150, -150 would give -50 and is held at
             // 0, and +10 gives 110.
             l.color = {150, 0, 110};
         }},
        {"DelayTime", [] { return DelayTime::create(1); }, [](Look&) {}},
        {"Blink", [] { return Blink::create(1, 3); }, [](Look&) {}},
        {"Sequence",
         [] {
             return Sequence::create({MoveBy::create(0.5, {1, 0}), MoveBy::create(0.5, {0, 1})});
         },
         [](Look& l) {
             l.pos = {11, 21};
         }},
    };
    for (const bool useClone : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (useClone ? " (clone)" : ""));
            // The node is shared by all cases. Running actions are stopped first, so that none can
            // write over the look restored below.
            node->stopAllActions();
            node->setPosition(start.pos);
            node->setScale(start.scaleX, start.scaleY);
            node->setRotation(start.rotation);
            node->setOpacity(static_cast<uint8_t>(start.opacity));
            node->setColor(start.color);
            node->setVisible(start.visible);
            FiniteActionPtr action = c.make();
            // The clone is taken before the action has run, so it has to carry all the arguments
            // itself.
            if (useClone) action = action->cloneFinite();
            EXPECT_DOUBLE_EQ(action->getDuration(), 1);
            node->runAction(action);
            // Ten frames of 0.1 add up to a hair under 1: still done on the tenth.
            frames(9, 0.1);
            // After 0.9 s the action must still be running. Together with the check after the
            // tenth frame this rules out ending early as well as ending a frame late.
            EXPECT_EQ(running(), 1u);
            step(0.1);
            EXPECT_EQ(running(), 0u);
            Look want = start;
            c.expect(want);
            EXPECT_EQ(lookOf(*node), want);
        }
    }
}

// A quarter of the way after 0.5 of 2 s: x is 10 + 25 and the rotation, going from 30 to 130, is
// 30 + 25. The first frame is not spent on merely starting the action.
TEST_F(ActionsTest, TheFirstFrameCountsInFullAndProgressIsLinear) {
    node->runAction(MoveBy::create(2, {100, 0}));
    node->runAction(RotateTo::create(2, 130));
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 35);
    EXPECT_DOUBLE_EQ(node->getRotation(), 55);
    step(1);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 85);
    // A jump is at its full height halfway through each hop.
    node->stopAllActions();
    node->setPosition(0, 0);
    // Two hops in one second take 0.5 s each, so the top of 40 comes at 0.25 s and the landing at
    // 0.5 s.
    node->runAction(JumpBy::create(1, {0, 0}, 40, 2));
    step(0.25);
    EXPECT_DOUBLE_EQ(node->getPositionY(), 40);
    step(0.25);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-9);
}

TEST_F(ActionsTest, InstantActionsActOnTheFirstStepThroughTheVisibilityHook) {
    std::vector<bool> asked;
    node->setVisibleHook([&](Node& n, bool v) {
        asked.push_back(v);
        // The hook stands in for the normal change, so it has to apply the value itself. It uses
        // the base setter, which does not come back through the hook.
        n.setVisibleBase(v);
    });
    node->runAction(Hide::create());
    // A step of no length is enough for an instant action.
    step(0);
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    step(0.1);
    EXPECT_TRUE(node->isVisible());
    node->runAction(ToggleVisibility::create()->clone());
    step(0.1);
    // The list shows what was asked for in each step. The last false is the toggle, which found
    // the node visible.
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
    node->runAction(Place::create({-3, 4}));
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    step(0.1);
    EXPECT_EQ(node->getPosition(), Vec2(-3, 4));
    EXPECT_EQ(seen, node.get());
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionsTest, SequencePassesLeftoverTimeToTheNextChild) {
    int calls = 0;
    // The call must happen in the very frame that uses up the delay, not in the one after.
    node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create([&] { ++calls; })}));
    step(0.25);
    EXPECT_EQ(calls, 0);
    step(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(running(), 0u);

    node->setPosition(0, 0);
    auto seq = Sequence::create({MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 10})});
    EXPECT_DOUBLE_EQ(seq->getDuration(), 2);
    node->runAction(seq);
    // After 1.5 s the first move is complete and the second is halfway, giving (10, 5). The
    // children run one after the other, and the sequence lasts the sum of their times.
    frames(3, 0.5);
    EXPECT_EQ(node->getPosition(), Vec2(10, 5));
    step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(running(), 0u);

    // One frame that crosses a child's end moves the next child by the remainder.
    node->setPosition(0, 0);
    node->runAction(Sequence::create({MoveBy::create(0.3, {3, 0}), MoveBy::create(0.4, {0, 4})}));
    // Of the 0.5 s the first move uses 0.3. The remaining 0.2 is half of the second move's 0.4 s,
    // so y reaches 2.
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 3);
    EXPECT_NEAR(node->getPositionY(), 2, 1e-9);
}

TEST_F(ActionsTest, SequenceRunsInstantChildrenInTheFrameTheTimeReachesThem) {
    std::vector<std::string> order;
    auto note = [&](std::string s) {
        // The text is captured by value, because the parameter is gone by the time the action
        // runs.
        return CallFunc::create([&order, s] { order.push_back(s); });
    };
    node->runAction(Sequence::create({note("a"), DelayTime::create(1), note("b"), note("c"),
                                      DelayTime::create(0.5), note("d")}));
    step(1);
    // One step of 1 s runs "a", uses up the delay and then runs both instant children behind it.
    // The following delay of 0.5 s stops the chain until 1.5 s.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    step(0.4);
    EXPECT_EQ(order.size(), 3u);
    step(0.1);
    EXPECT_EQ(order.back(), "d");

    // Empty sequences (and empty entries) are done at once.
    testing_support::LogCapture log;
    node->runAction(Sequence::create({}));
    node->runAction(Sequence::create({nullptr, Hide::create()}));
    step(0.01);
    EXPECT_EQ(running(), 0u);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(log.errors().size(), 1u);
}

// A round lasts 0.5 s. Five frames of 0.25 s finish two rounds and half of the third, and the
// sixth frame ends it. Each round moves on from where the last one stopped, so x adds up to 3.
TEST_F(ActionsTest, RepeatRunsItsCountAndByActionsAddUp) {
    int calls = 0;
    node->setPosition(0, 0);
    auto body = Sequence::create({MoveBy::create(0.5, {1, 0}), CallFunc::create([&] { ++calls; })});
    node->runAction(Repeat::create(body, 3));
    frames(5, 0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(running(), 1u);
    step(0.25);
    EXPECT_EQ(calls, 3);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 3);
    EXPECT_EQ(running(), 0u);
    step(1);
    EXPECT_EQ(calls, 3);

    // One long frame runs every round; zero rounds is done at once.
    calls = 0;
    // A clone of a body that has already run starts fresh, and its callback still counts in the
    // same variable. Four more rounds take x from 3 to 7.
    node->runAction(Repeat::create(body->cloneFinite(), 4));
    // Adds 100, so a single run by mistake would show clearly in the total.
    node->runAction(Repeat::create(CallFunc::create([&] { calls += 100; }), 0));
    step(10);
    EXPECT_EQ(calls, 4);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 7);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsCyclingAndCarriesOvershoot) {
    int calls = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(1), CallFunc::create([&] { ++calls; })})));
    // Frames of 0.4 s do not divide the round of 1 s. If the excess were dropped, each round would
    // take three frames and ten frames would give three calls; carrying it over gives four.
    frames(10, 0.4);
    EXPECT_EQ(calls, 4);
    step(2.5);  // 4.0 -> 6.5
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(running(), 1u);
    node->stopAllActions();

    node->setPosition(0, 0);
    node->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    // Three whole rounds and half of a fourth within a single frame, and the position shows all of
    // them.
    step(3.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 3.5);
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 4);
    EXPECT_EQ(running(), 1u);

    // A round of no length runs once a frame instead of spinning.
    node->stopAllActions();
    calls = 0;
    // No time is used up by this round, so catching up until the frame's time is spent would never
    // end. One run per frame is the rule that avoids it.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; })})));
    frames(3, 0.1);
    EXPECT_EQ(calls, 3);
}

// The children start together and the spawn lasts as long as the longest, here 1 s. The shorter
// fade is finished by 0.75 s, and the instant call runs once, not again in later frames.
TEST_F(ActionsTest, SpawnRunsTogetherForTheLongestDuration) {
    int calls = 0;
    node->setPosition(0, 0);
    auto spawn = Spawn::create(
        {MoveBy::create(1, {10, 0}), FadeOut::create(0.5), CallFunc::create([&] { ++calls; })});
    EXPECT_DOUBLE_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    step(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 2.5);
    step(0.5);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(running(), 1u);
    step(0.25);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ActionsTest, EasesEndExactlyAndShapeTheMiddle) {
    using Make = std::function<FiniteActionPtr(FiniteActionPtr)>;
    // Each entry wraps the action it is given, so the loop below can put all the curves over the
    // same move.
    const std::vector<std::pair<const char*, Make>> eases = {
        {"EaseIn", [](FiniteActionPtr a) { return EaseIn::create(a, 2); }},
        {"EaseOut", [](FiniteActionPtr a) { return EaseOut::create(a, 2); }},
        {"EaseInOut", [](FiniteActionPtr a) { return EaseInOut::create(a, 3); }},
        {"EaseSineIn", [](FiniteActionPtr a) { return EaseSineIn::create(a); }},
        {"EaseSineOut", [](FiniteActionPtr a) { return EaseSineOut::create(a); }},
        {"EaseSineInOut", [](FiniteActionPtr a) { return EaseSineInOut::create(a); }},
        {"EaseExponentialIn", [](FiniteActionPtr a) { return EaseExponentialIn::create(a); }},
        {"EaseExponentialOut", [](FiniteActionPtr a) { return EaseExponentialOut::create(a); }},
        {"EaseExponentialInOut", [](FiniteActionPtr a) { return EaseExponentialInOut::create(a); }},
        {"EaseBackIn", [](FiniteActionPtr a) { return EaseBackIn::create(a); }},
        {"EaseBackOut", [](FiniteActionPtr a) { return EaseBackOut::create(a); }},
        {"EaseBackInOut", [](FiniteActionPtr a) { return EaseBackInOut::create(a); }},
        {"EaseElasticIn", [](FiniteActionPtr a) { return EaseElasticIn::create(a); }},
        {"EaseElasticOut", [](FiniteActionPtr a) { return EaseElasticOut::create(a, 0.4); }},
        {"EaseElasticInOut", [](FiniteActionPtr a) { return EaseElasticInOut::create(a); }},
        {"EaseBounceIn", [](FiniteActionPtr a) { return EaseBounceIn::create(a); }},
        {"EaseBounceOut", [](FiniteActionPtr a) { return EaseBounceOut::create(a); }},
        {"EaseBounceInOut", [](FiniteActionPtr a) { return EaseBounceInOut::create(a); }},
        {"EaseQuadraticActionIn",
         [](FiniteActionPtr a) { return EaseQuadraticActionIn::create(a); }},
        {"EaseQuadraticActionOut",
         [](FiniteActionPtr a) { return EaseQuadraticActionOut::create(a); }},
        {"EaseQuadraticActionInOut",
         [](FiniteActionPtr a) { return EaseQuadraticActionInOut::create(a); }},
        {"EaseCubicActionIn", [](FiniteActionPtr a) { return EaseCubicActionIn::create(a); }},
        {"EaseCubicActionOut", [](FiniteActionPtr a) { return EaseCubicActionOut::create(a); }},
        {"EaseCubicActionInOut", [](FiniteActionPtr a) { return EaseCubicActionInOut::create(a); }},
    };
    for (const auto& [name, make] : eases) {
        SCOPED_TRACE(name);
        auto eased = std::dynamic_pointer_cast<ActionEase>(make(MoveBy::create(1, {100, 0})));
        ASSERT_TRUE(eased);
        // The copy is the one that runs later, so a clone that lost its curve or its inner action
        // would be noticed.
        auto copy = std::dynamic_pointer_cast<ActionEase>(eased->clone());
        ASSERT_TRUE(copy);
        const auto& copied = *copy;
        const auto& original = *eased;
        // typeid on a reference to a polymorphic object gives its real type, so a clone that fell
        // back to a more general ease fails here.
        EXPECT_EQ(typeid(copied), typeid(original));
        // The curves may miss 0 and 1 by up to a thousandth. The move below must still end on
        // exactly 100, so the last frame cannot rely on the curve value alone.
        EXPECT_NEAR(eased->ease(0), 0, 1e-3);
        EXPECT_NEAR(eased->ease(1), 1, 1e-3);
        // In-out curves are symmetric about the middle.
        if (std::string(name).ends_with("InOut")) {
            EXPECT_NEAR(eased->ease(0.5), 0.5, 1e-9);
        }
        node->setPosition(0, 0);
        node->runAction(copy);
        frames(10, 0.1);
        EXPECT_EQ(running(), 0u);
        EXPECT_EQ(node->getPositionX(), 100);
    }
    // Rate 2 squares the progress: 0.5 gives 0.25.
    EXPECT_DOUBLE_EQ(EaseIn::create(DelayTime::create(1), 2)->ease(0.5), 0.25);
    EXPECT_NEAR(EaseSineOut::create(DelayTime::create(1))->ease(0.5), std::sqrt(0.5), 1e-12);
    // The curve is 1 - 2^(-10t), so at 0.1 it gives 1 - 1/2.
    EXPECT_NEAR(EaseExponentialOut::create(DelayTime::create(1))->ease(0.1), 0.5, 1e-12);
    EXPECT_LT(EaseBackIn::create(DelayTime::create(1))->ease(0.2), 0);   // pulls back first
    EXPECT_GT(EaseBackOut::create(DelayTime::create(1))->ease(0.8), 1);  // then overshoots
    // At 1 / 2.75 of the time the bounce first touches its end value.
    EXPECT_NEAR(EaseBounceOut::create(DelayTime::create(1))->ease(1 / 2.75), 1, 1e-12);

    // The curve drives the inner action while it runs.
    node->setPosition(0, 0);
    // Halfway through, the eased progress is 0.25, so the move stands at 25 and not at 50.
    node->runAction(EaseIn::create(MoveBy::create(1, {100, 0}), 2));
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 25);
    node->stopAllActions();

    // Over a sequence an overshoot runs past the last child's end and comes back to it.
    int calls = 0;
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(
        Sequence::create({MoveBy::create(0.5, {50, 0}), CallFunc::create([&] { ++calls; }),
                          MoveBy::create(0.5, {50, 0})})));
    // At 0.8 s the curve is above 1, which carries the last move past 100. The call in the middle
    // is passed once and is not repeated when the curve comes back down.
    frames(8, 0.1);
    EXPECT_GT(node->getPositionX(), 100);
    EXPECT_EQ(calls, 1);
    frames(2, 0.1);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(running(), 0u);
}

// Two blinks in 1 s take 0.5 s each, hidden up to and including 0.25 s and visible after that. The
// sample at 0.5 s already belongs to the second blink, so it is hidden, while the one at 1 s shows
// the restored state.
TEST_F(ActionsTest, BlinkTogglesThroughTheHookAndRestoresVisibility) {
    int hookCalls = 0;
    node->setVisibleHook([&](Node& n, bool v) {
        ++hookCalls;
        n.setVisibleBase(v);
    });
    std::vector<bool> seen;
    node->runAction(Blink::create(1, 2));
    for (int i = 0; i < 8; ++i) {
        step(0.125);
        seen.push_back(node->isVisible());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false, false, true, true}));
    EXPECT_EQ(running(), 0u);
    EXPECT_GT(hookCalls, 0);

    // A hidden node ends hidden; a blink stopped half-way gives back the visibility too.
    node->setVisible(false);
    node->runAction(Blink::create(1, 4));
    frames(8, 0.125);
    EXPECT_FALSE(node->isVisible());
    node->setVisible(true);
    // A single blink is hidden through its first half, so stopping at 0.25 s catches the node
    // hidden and the stop itself has to bring it back.
    node->runAction(Blink::create(1, 1));
    step(0.25);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

// The removal drops the last owner of the node while the node's own sequence is running. The step
// must get through that, and the weak pointer shows that nothing else keeps the node alive.
TEST_F(ActionsTest, RemoveSelfEndsTheSequenceAndFreesTheNode) {
    NodeWeak weak = node;
    bool calledAfter = false;
    node->runAction(Sequence::create({DelayTime::create(0.5), RemoveSelf::create(),
                                      CallFunc::create([&] { calledAfter = true; })}));
    node.reset();  // only the scene holds it now
    step(0.25);
    ASSERT_FALSE(weak.expired());
    step(0.25);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(calledAfter);  // removal stopped the node's actions, the sequence included
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    step(1);
    EXPECT_FALSE(calledAfter);
}

TEST_F(ActionsTest, ActionsOffSceneWaitUntilTheNodeIsAdded) {
    NodePtr off = Node::create();
    off->retain();  // keep it past the end of the frame without a parent
    off->runAction(MoveBy::create(1, {10, 0}));
    // These 1.5 s would finish the move if time ran off the scene.
    frames(3, 0.5);
    EXPECT_EQ(off->getPositionX(), 0);
    scene->addChild(off);
    // Released only after the scene has taken the node, so there is no moment without an owner.
    off->release();
    // The first half second in the scene moves x by 5, so the waiting time has been neither
    // counted nor saved up.
    step(0.5);
    EXPECT_DOUBLE_EQ(off->getPositionX(), 5);
}

TEST_F(ActionsTest, CallbacksMayStopRestartOrRemoveTheirOwnNode) {
    // Stopping everything from inside a spawn: the rest of the spawn does not run this frame.
    node->setPosition(0, 0);
    int calls = 0;
    // Started before the spawn and therefore run before it in the frame, so it still gets its 0.5
    // s and moves y to 5.
    node->runAction(MoveBy::create(1, {0, 10}));
    node->runAction(Spawn::create({Repeat::create(Sequence::create({CallFunc::create([&] {
                                                                        ++calls;
                                                                        // Called from three levels down, in a sequence
                                                                        // inside a repeat inside a spawn. Each level has to
                                                                        // notice the stop and leave its remaining children
                                                                        // alone, or the sideways move would still run.
                                                                        node->stopAllActions();
                                                                    }),
                                                                    DelayTime::create(1)}),
                                                  3),
                                   MoveBy::create(1, {10, 0})}));
    step(0.5);
    step(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_DOUBLE_EQ(node->getPositionY(), 5);  // the first action had its frame before
    EXPECT_EQ(running(), 0u);

    // Stopping and starting anew: the new action runs from the next frame.
    node->setPosition(0, 0);
    node->runAction(Sequence::create({CallFunc::create([&] {
                                          node->stopAllActions();
                                          // Started while the stopped sequence is still on the
                                          // call stack. The first step leaves y at 0 and the
                                          // second brings it to 5; the sequence's own sideways
                                          // move never runs.
                                          node->runAction(MoveBy::create(1, {0, 10}));
                                      }),
                                      MoveBy::create(1, {10, 0})}));
    step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionY(), 5);
    EXPECT_EQ(node->getPositionX(), 0);

    // A callback that restarts the very action running it.
    node->stopAllActions();
    calls = 0;
    // Declared apart from its value because the callback refers to the sequence that contains it.
    std::shared_ptr<Sequence> again;
    again = Sequence::create({DelayTime::create(0.5), CallFunc::create([&] {
                                  // The first two calls stop and restart the sequence, the third
                                  // lets it run on. Each round needs one frame of 0.5 s, so the
                                  // third call comes in the third frame and the fourth belongs to
                                  // the move.
                                  if (++calls < 3) {
                                      node->stopAllActions();
                                      node->runAction(again);
                                  }
                              }),
                              MoveBy::create(1, {100, 0})});
    node->runAction(again);
    frames(4, 0.5);
    EXPECT_EQ(calls, 3);
    again.reset();

    // Removing the node from a callback, nested inside a repeat.
    NodeWeak weak = node;
    // The callback uses a raw pointer, as a shared one inside the action would keep the node alive
    // and the weak pointer could not expire.
    Node* raw = node.get();
    bool after = false;
    node->runAction(
        Repeat::create(Sequence::create({CallFunc::create([raw] { raw->removeFromParent(); }),
                                         CallFunc::create([&] { after = true; })}),
                       2));
    node.reset();  // only the scene holds it now
    step(0.1);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(after);
}

// Both starts happen while the node is stepping its actions, so the check for a running action has
// to cover those added during the step. The frame of 0.1 s is not counted for the new action:
// after another 0.5 s x is 5, not 6.
TEST_F(ActionsTest, AnActionStartedTwiceFromACallbackRunsOnce) {
    node->setPosition(0, 0);
    auto move = MoveBy::create(1, {10, 0});
    testing_support::LogCapture log;
    node->runAction(CallFunc::create([&] {
        node->runAction(move);
        node->runAction(move);  // already running: refused
    }));
    step(0.1);
    EXPECT_EQ(running(), 1u);
    EXPECT_EQ(log.errors().size(), 1u);
    step(0.5);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 5);
}

TEST_F(ActionsTest, AStopThatRunsAVisibilityHookMayStartActions) {
    // Blink gives the visibility back when stopped; the hook it goes through starts actions of
    // its own while the stop is still walking the running ones.
    int shows = 0;
    node->setVisibleHook([&](Node& n, bool visible) {
        n.setVisibleBase(visible);
        // Hiding goes through the hook too. Only the change back to visible starts the new
        // actions, so they come from the stop and not from the blink itself.
        if (!visible) return;
        ++shows;
        // Thirty-two at once make the list of running actions grow far beyond its two entries
        // while it is being walked.
        for (int i = 0; i < 32; ++i)
            n.runAction(DelayTime::create(1));
    });
    node->runAction(Blink::create(1, 2));
    node->runAction(MoveBy::create(1, {10, 0}));
    step(0.1);  // hidden by the blink
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(running(), 32u);  // started after the stop was asked for: they run
    // The hook refers to a local variable, so it is taken off before the test body ends and cannot
    // be called later on.
    node->setVisibleHook(nullptr);
}

TEST_F(ActionsTest, ProgressActionsDriveOnlyProgressTargets) {
    auto bar = Node::make<Bar>();
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(1, 80));
    // Halfway from 20 to 80 is 50, so ProgressTo starts from the present value.
    step(0.5);
    EXPECT_DOUBLE_EQ(bar->percentage, 50);
    step(0.5);
    EXPECT_EQ(bar->percentage, 80);
    // ProgressFromTo sets its own start of 100 and ignores the 80 reached before. A quarter of its
    // 2 s takes it to 75.
    bar->runAction(ProgressFromTo::create(2, 100, 0)->clone());
    step(0.5);
    EXPECT_DOUBLE_EQ(bar->percentage, 75);

    testing_support::LogCapture log;
    // An ordinary node has no percentage. The action runs out its second without effect and logs
    // one error in all, not one for each of the four frames.
    node->runAction(ProgressTo::create(1, 50));
    frames(4, 0.25);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(log.errors().size(), 1u);
}

// At speed 2 a frame of 0.25 s counts as 0.5, half of the move. At speed 4 a frame of 0.125 s
// counts as the other 0.5, so a change applies from the next frame and leaves the progress made so
// far.
TEST_F(ActionsTest, SpeedScalesTime) {
    node->setPosition(0, 0);
    auto fast = Speed::create(MoveBy::create(1, {10, 0}), 2);
    node->runAction(fast);
    step(0.25);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 5);
    fast->setSpeed(4);
    step(0.125);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(running(), 0u);
}

// The nine errors match one for each bad argument: two for the jump, one for the move, two each
// for Speed and EaseIn, and one for each of the repeats. A negative duration acts as none, so the
// move reaches (5, 5) in the first step.
TEST_F(ActionsTest, BadArgumentsAreLoggedAndGuarded) {
    testing_support::LogCapture log;
    node->setPosition(0, 0);
    node->runAction(JumpBy::create(std::nan(""), {0, 0}, 10, -2));
    node->runAction(MoveTo::create(-1, {5, 5}));
    node->runAction(Speed::create(nullptr, -3));
    node->runAction(EaseIn::create(nullptr, 0));
    node->runAction(Repeat::create(nullptr, 2));
    node->runAction(RepeatForever::create(nullptr));
    step(0.1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(log.errors().size(), 9u);
    node->stopAllActions();
}

}  // namespace
