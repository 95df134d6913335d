/*
 * Drives the skeleton layers of a fighter's renderer through SkillAct, then checks the sheet,
 * depth, offset and colour they end up with and the moments at which hit and completion callbacks
 * arrive. The switching tests call setAnimation and read the renderer straight afterwards. The
 * event tests run an action on the renderer's root node and advance time with frames() before they
 * read the counters. Fields such as career, weapon_res and bid, and the config rows they point at,
 * are filled in before the switch that has to pick them up.
 */
#include <gtest/gtest.h>

#include "engine/drawing/color_filter.h"
#include "game/battle/primitive_fixture.h"
#include "game/battle/skill_act.h"
#include "support/log_capture.h"

namespace {

using battle_testing::CountingFighter;
using engine::Value;
using game::SkillAct;

class AnimLayersTest : public battle_testing::PrimitiveTest {
  protected:
    static std::string sheetOf(const engine::SkeletonAnimationPtr& layer) {
        // A missing layer gives an empty text, so a comparison with a sheet path fails as an
        // ordinary check instead of dereferencing null.
        return layer ? layer->getJsonPath() : std::string();
    }
    // Plays the attack-style event animation on the fighter's own renderer.
    void strike(const std::shared_ptr<CountingFighter>& f, const std::string& name,
                SkillAct::Callback onHit, SkillAct::Callback onComplete = {}) {
        // The fighter owns the act, while the last argument names the renderer that plays it; here
        // both are the fighter's. The callbacks are moved in, so captured locals must outlive the
        // frames() calls that follow.
        f->spine_renderer->root->runAction(SkillAct::setAnimaWithEvent(
            f, name, std::move(onHit), std::move(onComplete), f->spine_renderer));
    }
};

TEST_F(AnimLayersTest, SwitchesLoadTheSheetThatHoldsTheAnimation) {
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    struct Case {
        const char* animation;
        const char* sheet;
    };
    // The cases share one renderer, so their order matters: "hurt" stays on the sheet "stand"
    // loaded, "run" moves to other.json, "stand2" stays there and "die" has to come back to
    // H1.json.
    for (const Case c : {Case{"stand", "spine/H1/H1.json"}, Case{"hurt", "spine/H1/H1.json"},
                         Case{"run", "spine/H1/other.json"}, Case{"stand2", "spine/H1/other.json"},
                         Case{"die", "spine/H1/H1.json"}}) {
        SkillAct::setAnimation(r, c.animation, true);
        EXPECT_EQ(sheetOf(r->spine), c.sheet) << c.animation;
        EXPECT_EQ(r->spine->getScaleX(), 1);
        EXPECT_EQ(r->anima_name, c.animation);
    }
    // A player model keeps one sheet per animation, "stand2" sharing the stand sheet.
    testing_support::writeSkeleton(writableDir(), "H1", {{"stand", 1, {}}}, "stand");
    // With this flag the sheet is named after the animation instead of being looked up in H1.json
    // or other.json, which is why stand.json has to be written first.
    r->action_single = true;
    SkillAct::setAnimation(r, "stand2", true);
    EXPECT_EQ(sheetOf(r->spine), "spine/H1/stand.json");

    // An effect-named animation never rebuilds: it plays on the layers there are.
    const auto body = r->spine;
    SkillAct::setAnimation(r, "E60500", false);
    // Comparing the layer pointers also catches a rebuild that happens to load the same sheet
    // again.
    EXPECT_EQ(r->spine, body);
}

TEST_F(AnimLayersTest, PartsTakeTheirDepthsOffsetsAndOnlyStandOrRunWings) {
    replaceTable("CareerWeaponFixXy", Value::table());
    Value fix = Value::table();
    fix.set("run", Value::array({12, 5}));
    // The row is keyed by career and then by animation name, so the offset {12, 5} belongs to
    // career 5 while it runs.
    base::Config::get("CareerWeaponFixXy").set(5, fix);
    auto f = fighter({300, 300}, -1);
    const auto& r = f->spine_renderer;
    r->action_single = true;
    r->career = 5;
    r->weapon_res = "H1";
    r->chibang_res = "H1";
    r->chibang_xy_fix = engine::Vec2{3, 4};
    testing_support::writeSkeleton(writableDir(), "H1", {{"stand", 1, {}}}, "stand");

    SkillAct::setAnimation(r, "run", true);
    ASSERT_TRUE(r->weapon && r->chibang);
    EXPECT_EQ(r->weapon->getLocalZOrder(), 2);  // career 5 holds it in front
    // The fighter was made with -1, so the row's x of 12 comes out as -12, while y stays 5.
    EXPECT_EQ(r->weapon->getPosition(), (engine::Vec2{-12, 5}));
    EXPECT_EQ(r->weapon->getScaleX(), -1);
    EXPECT_EQ(r->chibang->getLocalZOrder(), 1);
    SkillAct::setAnimation(r, "stand", true);
    EXPECT_EQ(r->chibang->getLocalZOrder(), -1);
    // The wing offset is not mirrored: {3, 4} arrives unchanged on the same fighter whose weapon
    // offset had its x negated.
    EXPECT_EQ(r->chibang->getPosition(), (engine::Vec2{3, 4}));
    SkillAct::setAnimation(r, "action1", false);
    EXPECT_FALSE(r->chibang);  // no wings outside the stand and run sheets
}

TEST_F(AnimLayersTest, DarkenedFighterStaysDarkAcrossARebuild) {
    game::Battle::getInstance().is_exit = false;  // a battle is on
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    r->setBlack(true);
    // "action1" comes from another sheet than the standing one, so the layer is built anew; the
    // tint has to be put on the new layer, because setBlack coloured the old one.
    SkillAct::setAnimation(r, "action1", false);
    EXPECT_EQ(r->black_type, "setBlack");
    EXPECT_EQ(r->spine->getColor(), (engine::Color3B{128, 128, 128}));
    // Battle is one shared instance, so the flag is put back. The checks above are EXPECTs, which
    // do not leave the function, so a failed one still gets here.
    game::Battle::getInstance().is_exit = true;
}

TEST_F(AnimLayersTest, MonsterColourFilterComesFromItsRow) {
    replaceTable("Mon", Value::table());
    replaceTable("Filter", Value::table());
    Value mon = Value::table();
    mon.set("filter_id", 3);
    base::Config::get("Mon").set(9001, mon);
    Value filter = Value::table();
    filter.set("color", Value::array({255, 0, 0, 255}));
    base::Config::get("Filter").set(3, filter);
    auto f = fighter({300, 300});
    // The colour is found in two steps: bid 9001 selects the Mon row, whose filter_id 3 selects
    // the Filter row holding {255, 0, 0, 255}. The bid is set before the switch, since that is
    // when the filter is applied.
    f->spine_renderer->bid = 9001;
    SkillAct::setAnimation(f->spine_renderer, "stand", true);
    EXPECT_TRUE(f->spine_renderer->in_filter);
    EXPECT_EQ(engine::describeFilter(*f->spine_renderer->spine), "color(255,0,0,255)");
}

TEST_F(AnimLayersTest, AnnouncedHitsArriveOnEventsAndTheRestAtTheEnd) {
    auto f = fighter({300, 300});
    int hits = 0;
    int done = 0;
    // "hit_num4" announces four hits; two hit events come, a third is delivered at the end.
    strike(
        f, "action2", [&] { ++hits; }, [&] { ++done; });
    frames(0.3);
    EXPECT_EQ(f->spine_renderer->hit_num, 4);
    EXPECT_EQ(f->magic_hurts, 1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(f->spine_renderer->in_animation);
    frames(0.4);
    // The second event and the ending both fall in this stretch, taking the count from 1 to 3. The
    // ending adds one callback, not one per outstanding hit, so the announced 4 is not reached.
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(f->spine_renderer->in_animation);
    EXPECT_EQ(f->finishes, 0);  // its finish hook ran instead of the act's end
}

TEST_F(AnimLayersTest, HitCountEventWithABadTailIsLoggedAndIgnored) {
    auto f = fighter({300, 300});
    int hits = 0;
    testing_support::LogCapture log;
    strike(f, "action4", [&] { ++hits; });
    frames(0.7);
    EXPECT_EQ(f->spine_renderer->hit_num, 2);  // from "hit_num2"; "hit_numX" changed nothing
    EXPECT_EQ(hits, 2);                        // one on its event, one at the end
    EXPECT_TRUE(log.contains("hit_numX"));
    // Two callbacks ran but one magic hurt was counted, so the two counters do not go up together.
    EXPECT_EQ(f->magic_hurts, 1);
}

TEST_F(AnimLayersTest, BackEventEndsTheAttackWithoutStanding) {
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    f->actStart();
    // The attack is put in progress by hand: actStart opens the act and is_attack names the
    // running animation. The event has to clear both without the usual return to standing.
    r->is_attack = "action3";
    strike(f, "action3", [] {});
    frames(0.2);
    EXPECT_FALSE(r->is_attack);
    EXPECT_EQ(f->friend_rounds, 1);
    frames(0.5);
    EXPECT_EQ(f->open, 0);
    EXPECT_EQ(r->anima_name, "action3");  // no return to the standing animation
}

TEST_F(AnimLayersTest, MonsterModelsPlayTheirOneAttack) {
    auto f = fighter({300, 300});
    // For such a model the requested name is replaced: "action3" is asked for and "action1" plays.
    f->is_mon_res = true;
    strike(f, "action3", [] {});
    frames(0.02);
    EXPECT_EQ(f->spine_renderer->current_anime, "action1");
}

TEST_F(AnimLayersTest, WeaponLayeringEventsMoveTheOwnWeapon) {
    // The events lie at 0.1 and 0.3 in a run of 0.5. The depth is read at about 0.2 and 0.4, a
    // tenth after an event and before the run ends, so frame rounding cannot change the outcome.
    testing_support::writeSkeleton(
        writableDir(), "H2", {{"run", 0.5, {{0.1, "event_down"}, {0.3, "event_up"}}}}, "other");
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    r->res = "H2";
    r->weapon_res = "H2";
    r->shipin_res = "S1";
    r->root->runAction(SkillAct::setAnimaWithEventUpDown(r, "run", true));
    frames(0.2);
    EXPECT_EQ(r->weapon->getLocalZOrder(), -2);
    frames(0.2);
    EXPECT_EQ(r->weapon->getLocalZOrder(), 2);
}

TEST_F(AnimLayersTest, AfterImagesTrailAndAreMadeOnce) {
    auto f = fighter({300, 300});
    const auto& r = f->spine_renderer;
    r->shadow_data = common::SpineRenderer::ShadowData{4, 0.07};
    SkillAct::setAnimation(r, "run", true);
    ASSERT_EQ(r->shadow_list.size(), 4u);
    // With a count of 4 and a step of 0.07, copy i gets opacity 255 - 40 * (i + 1) and time scale
    // 1 - 0.07 * (i + 1): the first has 215 and 0.93, the last 95 and 0.72.
    const int opacities[] = {215, 175, 135, 95};
    const double scales[] = {0.93, 0.86, 0.79, 0.72};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r->shadow_list[i]->getOpacity(), opacities[i]);
        EXPECT_NEAR(r->shadow_list[i]->getTimeScale(), scales[i], 1e-9);
    }
    r->shadow_list[0]->setVisible(false);
    // The new count of 8 has no effect, because the list already exists and is reused. The copy
    // hidden above must be shown again by the same switch.
    r->shadow_data = common::SpineRenderer::ShadowData{8, 0.2};
    SkillAct::setAnimation(r, "stand", true);
    EXPECT_EQ(r->shadow_list.size(), 4u);
    EXPECT_TRUE(r->shadow_list[0]->isVisible());

    // Past six copies the opacity stops at transparent instead of wrapping round.
    auto many = fighter({500, 300});
    many->spine_renderer->shadow_data = common::SpineRenderer::ShadowData{8, 0.1};
    SkillAct::setAnimation(many->spine_renderer, "run", true);
    // Index 6 is the seventh copy: 255 - 7 * 40 is -25, which is held at 0. The time scale of the
    // eighth is 1 - 8 * 0.1, or 0.2.
    EXPECT_EQ(many->spine_renderer->shadow_list[6]->getOpacity(), 0);
    EXPECT_NEAR(many->spine_renderer->shadow_list[7]->getTimeScale(), 0.2, 1e-9);
}

TEST_F(AnimLayersTest, EffectHitsReachTheThrowersAreaCounters) {
    auto f = fighter({300, 300});
    f->in_area_effect = true;
    auto effect = common::SpineRenderer::New({300, 300}, "E100");
    effect->addToLayer(effect_layer2);
    int hits = 0;
    int done = 0;
    // The action runs on the effect's root and plays on the effect's layers, but the fighter is
    // passed as the owner, so the hit is counted in the fighter's area_hit_time.
    effect->root->runAction(SkillAct::setAnimaWithEventFinish(
        f, "E100", [&] { ++hits; }, [&] { ++done; }, effect));
    frames(0.3);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(f->area_hit_time, 1);
    frames(0.3);
    EXPECT_EQ(done, 1);
    // The finish callback has run and the count is still 1, so the ending adds no second hit here.
    EXPECT_EQ(hits, 1);
}

}  // namespace
