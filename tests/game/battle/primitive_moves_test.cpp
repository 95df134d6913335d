/*
 * Checks the timed building blocks of a skill: delays, moves, scaling, fades, screen effects,
 * jumps, rotation and the eight-step slide. A SkillAct function builds an action, the test runs it
 * on a node and steps the clock to moments just before and just after a change is due. Durations
 * are given in design frames, 30 to the second, except for the slide, which takes seconds. Many
 * checks concern how long the fighter's act stays open, because that differs by primitive: a move
 * holds it to the end, a fade just until it starts, a black screen not at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "game/battle/primitive_fixture.h"
#include "game/battle/skill_act.h"

namespace {

using battle_testing::CountingFighter;
using engine::Vec2;
using game::SkillAct;

// One design frame is 2 / DEFAULT_FPS (60) s: 30 frames make one second.
constexpr double kFrame = 1.0 / 30;

class PrimitiveMovesTest : public battle_testing::PrimitiveTest {
  protected:
    // The action is already built when it arrives here, so whatever a SkillAct function does while
    // building has happened before the first step.
    void run(const std::shared_ptr<CountingFighter>& f, SkillAct::Action action) {
        f->spine_renderer->root->runAction(std::move(action));
    }
};

TEST_F(PrimitiveMovesTest, DelaysAreDesignFramesAndZeroMeansNone) {
    EXPECT_DOUBLE_EQ(SkillAct::frameSeconds(30), 1);
    const SkillAct::Action plain = engine::Show::create();
    // The same pointer comes back, not a sequence around an empty delay.
    EXPECT_EQ(SkillAct::addDelay(0, plain), plain);
    EXPECT_EQ(SkillAct::addDelay(std::nullopt, plain), plain);
    // Show is instant, so the 0.5 s is wholly the delay: 15 / 30.
    EXPECT_DOUBLE_EQ(SkillAct::addDelay(15, plain)->getDuration(), 0.5);
    EXPECT_DOUBLE_EQ(SkillAct::dt(6)->getDuration(), 0.2);

    // Without frames the act opens, the action runs and the act closes on the first step.
    auto f = fighter({100, 300});
    bool ran = false;
    run(f, SkillAct::addDelayEx(f, 0, engine::CallFunc::create([&] {
                                    ran = true;
                                    // Evaluated while the wrapped action runs, which shows that
                                    // actStart comes before it and actFinish after it.
                                    EXPECT_EQ(f->open, 1);
                                })));
    step(0.001);
    EXPECT_TRUE(ran);
    EXPECT_EQ(f->open, 0);
    EXPECT_EQ(f->finishes, 1);
}

TEST_F(PrimitiveMovesTest, MoveToHoldsItsActForDelayAndMoveAndSetsDepth) {
    auto f = fighter({100, 300});
    const auto& r = f->spine_renderer;
    // A delay of 15 frames and a move of 30 make 0.5 s and 1 s, so the act stays open for 1.5 s.
    run(f, SkillAct::moveTo(f, r, "run", -1, {400, 200}, 15, 30, false));
    step(0.01);
    EXPECT_EQ(f->open, 1);
    step(0.5);  // the delay is over: the move begins, the model runs
    step(0.5);
    // At 1.01 s the move is 0.51 s old: 100 + 300 * 0.51 = 253, within the 5 allowed.
    EXPECT_NEAR(r->root->getPositionX(), 250, 5);
    // The depth comes from the y of the destination, giving 521, and is set while the fighter is
    // still on its way at a y near 249.
    EXPECT_EQ(r->root->getLocalZOrder(), 720 - 200 + 1);
    EXPECT_EQ(r->anima_name, "run");
    // "run" exists just on the "other" sheet of the model, so the move also had to switch the
    // skeleton file.
    EXPECT_NE(r->spine->getJsonPath().find("spine/H1/other.json"), std::string::npos);
    step(0.55);
    EXPECT_EQ(r->root->getPosition(), (Vec2{400, 200}));
    EXPECT_EQ(f->open, 0);
}

TEST_F(PrimitiveMovesTest, MoveBackWithTurnFacesAwayWhileRunningAndTheEnemyOnArrival) {
    auto f = fighter({400, 300});
    const auto& r = f->spine_renderer;
    run(f, SkillAct::moveBack(f, r, "run", 1, {100, 300}, 0, 30, true));
    step(0.5);
    // The run from 400 to 100 goes left, so the model is turned to -1 on the way and back to 1
    // once the 1 s move is over.
    EXPECT_EQ(r->spine->getScaleX(), -1);
    step(0.55);
    EXPECT_EQ(r->spine->getScaleX(), 1);
    EXPECT_EQ(f->open, 0);
}

TEST_F(PrimitiveMovesTest, MoveKeepsAnAnimationThatIsStillRunningOrWhenNoneIsNamed) {
    auto f = fighter({100, 300});
    const auto& r = f->spine_renderer;
    SkillAct::setAnimation(r, "stand", true);
    const auto body = r->spine;
    run(f, SkillAct::move(f, r, "", {200, 300}, 3, 1, false));
    // One step of 0.2 s covers the 3 frames of delay and the 1 frame of movement, about 0.133 s
    // together.
    step(0.2);
    // The same pointer means that the body was not rebuilt for another animation.
    EXPECT_EQ(r->spine, body);
    EXPECT_EQ(r->root->getPositionX(), 200);

    r->in_animation = true;  // an attack animation still runs
    run(f, SkillAct::move(f, r, "run", {300, 300}, 3, 1, false));
    step(0.2);
    EXPECT_EQ(r->spine, body);
    // The name "run" was given this time, but in_animation takes precedence and the current
    // animation stays.
    EXPECT_EQ(r->anima_name, "stand");
}

TEST_F(PrimitiveMovesTest, SpiritCompanionDismountsForTheMoveAndRemountsOnTheWayBack) {
    // The table has to be replaced before the nested row is filled. Its key "L1" matches
    // lingqi_spine_name below, and height2 is the height the body returns to when mounted.
    replaceTable("SpiritHeight", engine::Value::table());
    base::Config::get("SpiritHeight").set("L1", engine::Value::table());
    base::Config::get("SpiritHeight")["L1"].set("height2", 40);
    auto f = fighter({100, 300});
    const auto& r = f->spine_renderer;
    f->lingqi_spine = engine::SkeletonAnimation::create("", "");
    f->lingqi_spine_name = "L1";
    r->root->addChild(f->lingqi_spine);
    // The mounted state is set by hand: the companion hangs on the root and the body is raised by
    // the same 40 as in the table.
    r->spine_root->setPositionY(40);

    run(f, SkillAct::moveTo(f, r, "run", -1, {300, 300}, 0, 3, false));
    EXPECT_FALSE(f->lingqi_spine->isVisible());  // at once, when the action is built
    EXPECT_EQ(r->spine_root->getPositionY(), 0);
    step(0.2);
    run(f, SkillAct::moveBack(f, r, "run", 1, {100, 300}, 0, 3, true));
    step(0.2);
    EXPECT_TRUE(f->lingqi_spine->isVisible());
    // moveTo had lowered the body to 0, so this 40 was set again by the way back.
    EXPECT_EQ(r->spine_root->getPositionY(), 40);
}

TEST_F(PrimitiveMovesTest, ScaleToHoldsItsActEvenWithoutABodyNode) {
    auto f = fighter({100, 300});
    const auto& r = f->spine_renderer;
    run(f, SkillAct::scaleTo(f, r, 0, 15, 2));
    frames(0.25);
    // Halfway through the 0.5 s the scale has gone from 1 to about 1.5.
    EXPECT_NEAR(r->spine_root->getScale(), 1.5, 0.05);
    frames(0.3);
    EXPECT_EQ(r->spine_root->getScale(), 2);
    EXPECT_EQ(f->open, 0);

    // With the body node detached there is nothing on screen to scale, yet the act must still last
    // its 0.5 s and then close, so that the timing and the counts stay the same.
    r->spine_root->removeFromParent();
    run(f, SkillAct::scaleTo(f, r, 0, 15, 1));
    step(0.25);
    EXPECT_EQ(f->open, 1);
    step(0.3);
    EXPECT_EQ(f->open, 0);
}

TEST_F(PrimitiveMovesTest, FadesCloseTheirActOnceStartedAndLastTheirFrames) {
    auto f = fighter({100, 300});
    const auto& r = f->spine_renderer;
    run(f, SkillAct::fadeOut(f, r, 0, 0.2));  // the death retreat: 0.2 design frames
    step(0.001);
    EXPECT_EQ(f->open, 0);
    // 0.2 frames are about 0.0067 s; together with the 0.001 s above this step passes the end of
    // the fade.
    step(0.2 * kFrame);
    EXPECT_EQ(r->spine->getOpacity(), 0);

    run(f, SkillAct::fadeIn(f, r, 3, 30));
    step(0.05);
    EXPECT_EQ(f->open, 1);
    step(0.06);
    // The act covers the delay of 3 frames, 0.1 s, and is closed at 0.11 s although the fade
    // itself runs for another second.
    EXPECT_EQ(f->open, 0);
    step(0.5);
    // At 0.61 s the fade is 0.51 s into its 1 s: 255 * 0.51 is about 130, within 10 of 127.
    EXPECT_NEAR(r->spine->getOpacity(), 127, 10);
}

TEST_F(PrimitiveMovesTest, BlackScreenHoldsNoActAndShadowHoldsOne) {
    auto f = fighter({100, 300});
    std::vector<std::string> calls;
    run(f, SkillAct::blackScreen(
               f, 3, 15, [&] { calls.push_back("on"); }, [&] { calls.push_back("off"); }));
    step(0.05);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(f->open, 0);
    // 0.11 s is past the delay of 0.1 s, so the first callback has run; the second is due 15
    // frames later, at 0.6 s.
    step(0.06);
    EXPECT_EQ(calls, std::vector<std::string>{"on"});
    step(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));

    run(f, SkillAct::shadow(
               f, 0, 15, [] {}, [] {}));
    step(0.25);
    EXPECT_EQ(f->open, 1);
    step(0.3);
    EXPECT_EQ(f->open, 0);
}

TEST_F(PrimitiveMovesTest, JumpHideShowAndShakeEachHoldOneAct) {
    auto f = fighter({100, 300});
    run(f, SkillAct::jump(f, 0, 30, {200, 300}, 200, 1));
    step(0.5);
    // Halfway through the 1 s jump the fighter is above the line between start and landing, which
    // share y 300.
    EXPECT_GT(f->spine_renderer->root->getPositionY(), 300);
    step(0.55);
    EXPECT_EQ(f->spine_renderer->root->getPosition(), (Vec2{200, 300}));
    EXPECT_EQ(f->open, 0);

    run(f, SkillAct::hide(f, 3));
    run(f, SkillAct::shakeScreen(f, 3, 7));
    // The shake belongs to the scene, not to the fighter's root, and must not begin before its
    // delay is over.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    step(0.05);
    // Both actions run side by side on one root, each with its own act open during its 0.1 s
    // delay.
    EXPECT_EQ(f->open, 2);
    EXPECT_TRUE(f->spine_renderer->root->isVisible());
    step(0.06);
    EXPECT_FALSE(f->spine_renderer->root->isVisible());
    EXPECT_GT(scene->getNumberOfRunningActions(), 0u);  // the screen shakes
    // Both acts are closed while the scene is still shaking, so the shake itself does not keep an
    // act open.
    EXPECT_EQ(f->open, 0);
    EXPECT_EQ(f->starts, f->finishes);
}

TEST_F(PrimitiveMovesTest, ChangeRotationFollowsTheLegAndKeepsItOnAZeroLeg) {
    auto node = engine::Node::create();
    node->setPosition(100, 100);
    SkillAct::changeRotation(node, {100, 300});  // straight above
    EXPECT_EQ(node->getRotation(), 90);
    SkillAct::changeRotation(node, {100, -50});  // straight below
    EXPECT_EQ(node->getRotation(), -90);
    SkillAct::changeRotation(node, {200, 200});
    EXPECT_NEAR(node->getRotation(), -45, 1e-9);
    // The target is the node's own position, which gives no direction, so the -45 of the leg
    // before must remain.
    SkillAct::changeRotation(node, {100, 100});
    EXPECT_NEAR(node->getRotation(), -45, 1e-9);
}

TEST_F(PrimitiveMovesTest, EightStepSlideStopsWhereTheDesignSays) {
    // Only the coordinate that moves is listed and compared; the other one is not checked.
    struct Case {
        bool flag;
        bool vertical;
        Vec2 from;
        std::vector<double> stops;  // the moving coordinate after each eighth
    };
    // Two patterns appear. Towards {200, 50} each step halves the distance left, 150 then 175,
    // until the eighth covers the last 0.78125. Away from it the steps are 2, 1.5, 1.5, 2.5, 3.5,
    // 5, 5.5 and 5.5 parts of 27, so the first stop is 200 - 7.41 = 192.59. The flag's meaning
    // turns with the axis: true slides in horizontally but out vertically.
    const Case cases[] = {
        {true, false, {100, 50}, {150, 175, 187.5, 193.75, 196.875, 198.4375, 199.21875, 200}},
        {false,
         false,
         {200, 50},
         {200 - 200.0 / 27, 200 - 350.0 / 27, 200 - 500.0 / 27, 200 - 750.0 / 27, 200 - 1100.0 / 27,
          200 - 1600.0 / 27, 200 - 2150.0 / 27, 100}},
        {false, true, {200, -50}, {0, 25, 37.5, 43.75, 46.875, 48.4375, 49.21875, 50}},
        {true,
         true,
         {200, 50},
         {50 - 200.0 / 27, 50 - 350.0 / 27, 50 - 500.0 / 27, 50 - 750.0 / 27, 50 - 1100.0 / 27,
          50 - 1600.0 / 27, 50 - 2150.0 / 27, -50}},
    };
    for (const Case& c : cases) {
        auto node = engine::Node::create();
        scene->addChild(node);
        node->setPosition(c.from);
        node->runAction(SkillAct::addMoveTo(0.5, 100, {200, 50}, c.flag, c.vertical));
        for (size_t i = 0; i < 8; ++i) {
            // An eighth of 0.5 s. 0.0625 is exact in binary, so each check falls on the end of a
            // step without drift.
            step(0.0625);
            const double at = c.vertical ? node->getPositionY() : node->getPositionX();
            EXPECT_NEAR(at, c.stops[i], 1e-6) << c.flag << c.vertical << " step " << i;
        }
    }
}

}  // namespace
