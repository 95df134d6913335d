/*
 * Checks what a strike does to the fighters involved: knock-back, dodge, shake, attack clip,
 * retreat and floating damage numbers. The tests place fighters on grid points, start a SkillAct
 * primitive and look at the scene at chosen moments, so an expected value depends on the time
 * stepped so far. Two things are followed side by side: what the nodes show, and how many acts are
 * open on the fighter. An act has to be closed even when its reaction is cut short, and a refused
 * reaction must not open one.
 */
#include <gtest/gtest.h>

#include "engine/drawing/color_filter.h"
#include "game/battle/battle_grid.h"
#include "game/battle/primitive_fixture.h"
#include "game/battle/skill_act.h"

namespace {

using battle_testing::CountingFighter;
using engine::Vec2;
using game::BattleGrid;
using game::SkillAct;

class PrimitiveHitsTest : public battle_testing::PrimitiveTest {
  protected:
    // A fighter standing on its grid point.
    std::shared_ptr<CountingFighter> onGrid(Vec2 grid, int64_t side) {
        // The screen position is computed from the grid point and both grid_pos fields are set to
        // it, so code working in columns and checks working in pixels agree on where the fighter
        // stands.
        auto f = fighter(BattleGrid::gridPosToScreenPos(grid), side);
        f->grid_pos = grid;
        f->spine_renderer->grid_pos = grid;
        return f;
    }
};

TEST_F(PrimitiveHitsTest, HurtPushesAwayFromTheAttackerAndLastsHalfASecond) {
    struct Case {
        double attackerColumn;
        double knockColumn;  // the target stands on column 58, facing left
        double facing;
    };
    // From the front it faces left and is pushed right; from behind it faces right and is
    // pushed left: always toward the attacker, always away from it.
    for (const Case c : {Case{22, 60, -1}, Case{70, 56, 1}}) {
        // A fresh pair for each case. The push is two columns: from 58 to 60 with the attacker on
        // 22, to 56 with the attacker on 70.
        auto attacker = onGrid({c.attackerColumn, 19}, 1);
        auto target = onGrid({58, 19}, -1);
        const auto& tr = target->spine_renderer;
        const Vec2 home = tr->root->getPosition();
        SkillAct::hurt(attacker, tr, target);
        EXPECT_EQ(attacker->open, 1);
        EXPECT_TRUE(tr->in_act);
        frames(0.06);
        EXPECT_EQ(tr->root->getPosition(), home);  // the reaction waits hurt_delay (0.08 s)
        frames(0.1);
        EXPECT_EQ(tr->anima_name, "hurt");
        EXPECT_EQ(tr->spine->getScaleX(), c.facing);
        EXPECT_EQ(engine::describeFilter(*tr->spine), "white");
        frames(0.16);  // 0.32 s: held at the knock-back point
        EXPECT_NEAR(tr->root->getPositionX(), BattleGrid::gridPosToScreenPos({c.knockColumn, 19}).x,
                    5.5)
            << c.attackerColumn;
        frames(0.2);
        EXPECT_EQ(tr->root->getPosition(), home);
        EXPECT_FALSE(tr->in_act);
        EXPECT_EQ(attacker->open, 0);
        EXPECT_EQ(tr->anima_name, "stand");
        // In the second case the reaction turned the target to 1, so this shows that its own
        // facing is put back, not merely left alone.
        EXPECT_EQ(tr->spine->getScaleX(), -1);
        EXPECT_EQ(engine::describeFilter(*tr->spine), "");
    }
}

TEST_F(PrimitiveHitsTest, SecondHitSnapsTheTargetHomeAndClosesTheFirstAct) {
    auto attacker = onGrid({22, 19}, 1);
    auto target = onGrid({58, 19}, -1);
    const auto& tr = target->spine_renderer;
    SkillAct::hurt(attacker, tr, target);
    frames(0.13);  // mid-shake: the body stands off its place
    EXPECT_NE(tr->spine_root->getPositionX(), 0);
    EXPECT_NE(tr->root->getPosition(), BattleGrid::gridPosToScreenPos({58, 19}));
    SkillAct::hurt(attacker, tr, target);
    EXPECT_EQ(tr->root->getPosition(), BattleGrid::gridPosToScreenPos({58, 19}));
    EXPECT_EQ(tr->spine_root->getPositionX(), 0);
    // Read before another step: the second call itself has closed the first act and opened its
    // own. Without that close, open would be 2.
    EXPECT_EQ(attacker->open, 1);
    EXPECT_EQ(attacker->finishes, 1);
    frames(0.55);
    EXPECT_EQ(attacker->open, 0);
    // open cannot fall below zero, so the totals are compared too: a late extra close by the
    // interrupted reaction would leave finishes above starts.
    EXPECT_EQ(attacker->starts, attacker->finishes);
    EXPECT_EQ(tr->spine_root->getPositionX(), 0);
}

TEST_F(PrimitiveHitsTest, NoReactionOnTheDeadTheDyingOrAGoneNode) {
    auto attacker = onGrid({22, 19}, 1);
    auto dead = onGrid({58, 19}, -1);
    dead->spine_renderer->is_die = true;
    auto dying = onGrid({58, 7}, -1);
    dying->will_die = true;
    auto gone = onGrid({58, -5}, -1);
    step(0.01);
    gone->spine_renderer->root->removeFromParent();
    for (const auto& t : {dead, dying, gone}) {
        SkillAct::hurt(attacker, t->spine_renderer, t);
        EXPECT_FALSE(t->spine_renderer->in_act);
    }
    // An act opened for a refused reaction would have no reaction to close it later, so the
    // refusal has to come before actStart.
    EXPECT_EQ(attacker->starts, 0);
}

TEST_F(PrimitiveHitsTest, DodgeFadesAwayAndBackUnlessTheTargetIsReacting) {
    auto attacker = onGrid({22, 19}, 1);
    auto target = onGrid({58, 19}, -1);
    const auto& tr = target->spine_renderer;
    const Vec2 home = tr->root->getPosition();
    // Five columns from home, on the side away from the attacker.
    const Vec2 dodge = BattleGrid::gridPosToScreenPos({63, 19});
    SkillAct::miss(attacker, tr, dodge);
    EXPECT_EQ(attacker->open, 1);
    frames(0.3);
    EXPECT_NEAR(tr->root->getPositionX(), dodge.x, 1);
    EXPECT_LT(tr->spine->getOpacity(), 30);
    // 20 more steps after the first 18 reach about 0.63 s, by which time the way out and the way
    // back are both over.
    frames(0.32);
    EXPECT_EQ(tr->root->getPosition(), home);
    EXPECT_GT(tr->spine->getOpacity(), 245);
    EXPECT_EQ(attacker->open, 0);

    SkillAct::hurt(attacker, tr, target);
    SkillAct::miss(attacker, tr, dodge);  // still reacting: no dodge, no act
    // This 1 is the act opened by hurt; a dodge that started would have made it 2.
    EXPECT_EQ(attacker->open, 1);
}

TEST_F(PrimitiveHitsTest, ShakeEndsWhereItStarted) {
    auto node = engine::Node::create();
    scene->addChild(node);
    node->setPosition(100, 100);
    node->runAction(SkillAct::leftRight(0.28, 5, 10));
    frames(0.03);
    EXPECT_GT(node->getPositionX(), 100);
    // With the 2 steps above this makes 20, about 0.33 s, beyond the 0.28 s of the shake. The end
    // is compared exactly because a leftover offset would add up over repeated shakes.
    frames(0.3);
    EXPECT_EQ(node->getPosition(), (Vec2{100, 100}));
}

TEST_F(PrimitiveHitsTest, AttackHoldsItsActUntilTheStrikeEnds) {
    auto f = onGrid({22, 19}, 1);
    const auto& r = f->spine_renderer;
    int hits = 0;
    int before = 0;
    r->root->runAction(SkillAct::attack(
        f, 3, "action1", [&] { ++hits; }, [&] { ++before; }));
    EXPECT_EQ(f->open, 1);  // opened when built
    EXPECT_EQ(r->is_attack, "action1");
    frames(0.15);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(f->open, 1);  // the wrapper's act closed once the animation started
    frames(0.45);
    EXPECT_EQ(hits, 1);  // no hit count announced: one hit, the second event is spare
    // The clip's "attack" event reaches attackPoint once, carrying the clip's name.
    EXPECT_EQ(f->attack_points, std::vector<std::string>{"action1"});
    frames(0.2);
    EXPECT_EQ(f->open, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(r->anima_name, "stand");  // back to standing
    EXPECT_FALSE(r->is_attack);
}

TEST_F(PrimitiveHitsTest, EscapeRunsBackInTwiceTheTimeWhenFledThenOffTheScreen) {
    auto f = onGrid({22, 19}, 1);
    const auto& r = f->spine_renderer;
    const Vec2 back = BattleGrid::gridPosToScreenPos({19, 19});
    const Vec2 away = BattleGrid::gridPosToScreenPos({-20, 19});
    // 15 design frames are 0.5 s, and the final true doubles them to 1 s. Hence the fighter is
    // still short of column 19 at 0.5 s, almost there at about 0.98 s, and afterwards goes on to
    // column -20.
    r->root->runAction(SkillAct::escape(f, 0, 15, "run", back, away, true));
    frames(0.5);
    EXPECT_EQ(r->spine->getScaleX(), -1);  // turned away while running
    EXPECT_GT(r->root->getPositionX(), back.x + 1);
    frames(0.47);
    EXPECT_NEAR(r->root->getPositionX(), back.x, 20);
    frames(0.6);
    EXPECT_EQ(r->root->getPosition(), away);
    EXPECT_EQ(f->open, 0);
    // ui_hidden starts false, so this holds whether hideNameAndHp last received false or was not
    // called at all.
    EXPECT_FALSE(f->ui_hidden);

    auto stays = onGrid({22, 7}, 1);
    stays->spine_renderer->root->runAction(
        SkillAct::escape(stays, 0, 15, "run", back, std::nullopt, false));
    frames(0.02);
    // With no second point and the flag false, the name and HP are hidden, here within two frames.
    EXPECT_TRUE(stays->ui_hidden);
}

TEST_F(PrimitiveHitsTest, DamageNumbersPopRiseFadeAndStaggerByThirtyPoints) {
    auto f = onGrid({58, 19}, -1);
    const double x = f->spine_renderer->root->getPositionX();
    const double y = f->spine_renderer->screen_pos.y + f->spine_renderer->role_height + 10;
    SkillAct::playDmgMessage(f, -57, 1);
    // Ends the test here if the layer is empty, since the next line reads child 0.
    ASSERT_EQ(effect_layer2->getChildrenCount(), 1u);
    const auto number = std::dynamic_pointer_cast<game::BmpFont>(effect_layer2->getChildren()[0]);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getString(), "/57");
    EXPECT_EQ(number->getItemWidth(), 28);  // font 2
    EXPECT_EQ(number->getLocalZOrder(), 999);
    EXPECT_EQ(number->getPosition(), (Vec2{x, y}));
    EXPECT_FALSE(number->isVisible());
    frames(0.16);
    EXPECT_NEAR(number->getScale(), 1.19, 1e-6);
    // 45 steps after the first 10 bring the time to about 0.917 s, just past the number's life.
    frames(0.74);
    EXPECT_EQ(effect_layer2->getChildrenCount(), 0u);  // a number lives 0.9 s

    // The next three of the turn: offsets 30, 60, then 0 again; a zero shows nothing but counts.
    SkillAct::playDmgMessage(f, 30, 1);
    SkillAct::playDmgMessage(f, 0, 1);
    SkillAct::playDmgMessage(f, -1, 1);
    // Four calls leave hurt_delay at 4, so the zero one counted. That is why the -1 stands at
    // offset 0: had the zero been skipped, it would have been the third number and stood at 60.
    EXPECT_EQ(f->hurt_delay, 4);
    ASSERT_EQ(effect_layer2->getChildrenCount(), 2u);
    const auto heal = std::dynamic_pointer_cast<game::BmpFont>(effect_layer2->getChildren()[0]);
    EXPECT_EQ(heal->getString(), ".30");
    // Fonts 2 and 3 are equally wide, so the width cannot tell them apart; the leading character
    // of the string separates a loss from a gain.
    EXPECT_EQ(heal->getItemWidth(), 28);  // font 3
    EXPECT_EQ(heal->getPosition(), (Vec2{x + 30, y + 30}));
    EXPECT_EQ(effect_layer2->getChildren()[1]->getPosition(), (Vec2{x, y}));
}

TEST_F(PrimitiveHitsTest, CriticalNumberPairsTheWordWithPlainDigits) {
    auto f = onGrid({40, 19}, -1);
    SkillAct::playDmgMessage(f, -1234, 2, 0);
    ASSERT_EQ(effect_layer2->getChildrenCount(), 1u);
    // The word and the digits share this parent, so one scale and one opacity, both read from it
    // below, move the pair together.
    const engine::NodePtr box = effect_layer2->getChildren()[0];
    ASSERT_EQ(box->getChildrenCount(), 2u);
    // The search also matches "baoji2", so it does not settle which of the fixture's two pictures
    // is used.
    EXPECT_NE(box->getChildren()[0]->describe().find("baoji"), std::string::npos);
    const auto digits = std::dynamic_pointer_cast<game::BmpFont>(box->getChildren()[1]);
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "1234");
    EXPECT_EQ(digits->getItemWidth(), 30);  // font 5
    frames(0.16);
    EXPECT_NEAR(box->getScale(), 1.02, 1e-6);
    frames(0.5);
    EXPECT_LT(box->getOpacity(), 255);
}

}  // namespace
