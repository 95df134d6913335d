/*
 * Runs the effects, attacks and projectiles of SkillAct on a fighter, partly with skeletons or
 * names that cannot be played, and checks that hits are still delivered and that acts and nodes do
 * not stay behind. Child counts of the layers, taken around a call, show whether an effect node
 * came or went. The last case empties the screen in mid play and follows the nodes through weak
 * pointers.
 */
#include <gtest/gtest.h>

#include "game/battle/primitive_fixture.h"
#include "game/battle/skill_act.h"
#include "support/log_capture.h"

namespace {

using game::SkillAct;

// Skeletons that cannot play what they are asked for: an effect without its own animation
// and a model without the attack clip.
class ReviewRenderTest : public battle_testing::PrimitiveTest {
  protected:
    // E300 gets only an idle clip, so an effect that asks for its own animation cannot play.
    // effect_count is static and outlasts a test, so it is reset here.
    void SetUp() override {
        PrimitiveTest::SetUp();
        testing_support::writeSkeleton(writableDir(), "E300", {{"idle", 0.5, {}}});
        SkillAct::effect_count.reset();
    }

    static SkillAct::EffectList effects(std::string up, std::string down) {
        SkillAct::EffectList fx;
        fx.up = std::move(up);
        fx.down = std::move(down);
        return fx;
    }
};

TEST_F(ReviewRenderTest, EffectsWithoutTheirAnimationDeliverTheirHitAndGo) {
    auto f = fighter({300, 300});
    int hits = 0;
    testing_support::LogCapture log;
    SkillAct::effectArea(f, effects("E300", ""), 1, true, {640, 400}, [&] { ++hits; });
    // The area effect counts as one open act at once; the failed playback must close it again.
    EXPECT_EQ(f->open, 1);
    frames(0.05);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(f->open, 0);
    EXPECT_FALSE(f->in_area_effect);
    EXPECT_EQ(effect_layer2->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("cannot play"));

    const size_t before = role_layer->getChildrenCount();
    SkillAct::effectUser(f, 0, f->spine_renderer, effects("", "E300"), 1, true);
    // The node is added before its animation fails, hence one child more now and the old count a
    // few frames later.
    EXPECT_EQ(role_layer->getChildrenCount(), before + 1);
    frames(0.05);
    EXPECT_EQ(role_layer->getChildrenCount(), before);
}

TEST_F(ReviewRenderTest, AttackWithAMissingClipStillHitsAndClosesItsAct) {
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    int hits = 0;
    r->root->runAction(SkillAct::attack(f, 0, "action9", [&] { ++hits; }));
    frames(0.05);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(f->open, 0);
    // After the missing clip the renderer must be back in its standing state, not marked as
    // animating.
    EXPECT_EQ(r->anima_name, "stand");
    EXPECT_FALSE(r->in_animation);
}

TEST_F(ReviewRenderTest, NumericEffectNameBeyondAnIdIsSkippedAndTheOtherStillPlays) {
    auto f = fighter({300, 300});
    const size_t before = role_layer->getChildrenCount();
    testing_support::LogCapture log;
    // The upper name is all digits but too long for a 64-bit integer, so it must be refused
    // without an overflow or an exception.
    SkillAct::effectUser(f, 0, f->spine_renderer, effects("99999999999999999999999", "E200"), 1,
                         true);
    EXPECT_TRUE(log.contains("no multi-particle id"));
    EXPECT_EQ(role_layer->getChildrenCount(), before + 1);  // only the lower skeleton effect
}

TEST_F(ReviewRenderTest, EmptyingTheScreenMidPlayFreesEveryRendererAndEffect) {
    auto f = fighter({300, 300});
    // A reference into the fighter, not another owner; it must not be used after f.reset().
    const auto& r = f->spine_renderer;
    SkillAct::effectArea(f, effects("E100", "E200"), 1, true, {640, 400});
    SkillAct::effectUser(f, 0, r, effects("E200", ""), 1, false);  // a lasting buff effect
    SkillAct::showEffectName(f, f, "中毒");
    r->root->runAction(
        SkillAct::flyItem(f, r, 1, {{600, 300}}, {{1, 1}, 30, 0}, "E200", false, {}, 0));
    SkillAct::playDmgMessage(f, -10, 1);
    frames(0.1);

    std::vector<engine::NodeWeak> nodes;
    for (const engine::NodePtr& layer : {role_layer, effect_layer0, effect_layer2})
        for (const engine::NodePtr& child : layer->getChildren())
            nodes.push_back(child);
    // Without this the expiry loop below could pass on an empty list.
    ASSERT_GE(nodes.size(), 5u);  // fighter, lasting effect, projectile, two area effects, number
    const std::weak_ptr<common::SpineRenderer> renderer = r;
    screen->removeAllChildren();
    f.reset();
    frames(0.1);
    EXPECT_TRUE(renderer.expired());
    for (const engine::NodeWeak& node : nodes)
        EXPECT_TRUE(node.expired());
}

}  // namespace
