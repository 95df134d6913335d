/*
 * Runs SkillAct's effect routines against small skeletons and checks where the effect nodes go,
 * when callbacks fire and when the nodes are removed. A fighter's open count and in_area_effect
 * tell whether its play still waits for an effect, so the tests follow them while frames are
 * stepped by hand. The later tests cover preloading: addSpine records a skeleton in the battle's
 * res_list and raises ready_wait until the load is done. Battle, the skeleton pool, the texture
 * cache and effect_count are shared state, so counts are compared with a value taken at the start
 * or reset first.
 */
#include <gtest/gtest.h>

#include "common/queue_manager.h"
#include "common/spine_pool.h"
#include "engine/drawing/texture.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"
#include "game/battle/primitive_fixture.h"
#include "game/battle/skill_act.h"
#include "support/log_capture.h"

namespace {

using battle_testing::CountingFighter;
using engine::Value;
using engine::Vec2;
using game::SkillAct;

class EffectLoadingTest : public battle_testing::PrimitiveTest {
  protected:
    void SetUp() override {
        PrimitiveTest::SetUp();
        // effect_count is static and decides the delay of staggered effects; a count left by an
        // earlier test would shift the start times.
        SkillAct::effect_count.reset();
    }
    static game::Battle& battle() { return game::Battle::getInstance(); }
};

// An effect already in the host's effect_list is not made twice, but that must not suppress the
// other half of the same call. The start callback also fires just once, although the buff goes on
// looping.
TEST_F(EffectLoadingTest, UserEffectSkipsWhatIsAlreadyPersistentAndKeepsLooping) {
    auto f = fighter({300, 300});
    const auto& host = f->spine_renderer;
    int started = 0;
    // A lasting buff effect: not released, listed on its host, looping.
    SkillAct::effectUser(f, 0, host, {"E100", "", true, {}}, 1, false, 90, 0, [&] { ++started; });
    ASSERT_TRUE(host->effect_list.contains("E100"));
    // Kept in a local because clearAllEffect empties the list, and the node still has to be
    // watched while it fades.
    const auto buff = host->effect_list["E100"];
    EXPECT_EQ(buff->root->getParent(), host->root.get());
    EXPECT_EQ(buff->root->getPosition(), (Vec2{0, 90}));
    frames(1.2);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(buff->isRootLive());
    EXPECT_EQ(buff->root->getParent(), host->root.get());

    // The same upper effect again is skipped; the lower one still plays, on the role layer
    // just behind the host, and goes once its animation ends.
    const size_t before = role_layer->getChildrenCount();
    // Counted apart from the role layer: the skipped upper effect would have been added to the
    // host, the lower one goes beside it.
    const size_t onHost = host->root->getChildrenCount();
    SkillAct::effectUser(f, 0, host, {"E100", "E200", false, {}}, 1, true, 90, 10);
    EXPECT_EQ(host->root->getChildrenCount(), onHost);  // no second buff
    ASSERT_EQ(role_layer->getChildrenCount(), before + 1);
    const engine::NodePtr lower = role_layer->getChildren().front();
    EXPECT_EQ(lower->getLocalZOrder(), host->root->getLocalZOrder() - 1);
    // The x of 310 is the host's 300 plus the offset of 10. The 90 that raised the buff on its
    // host is not applied to the lower effect.
    EXPECT_EQ(lower->getPosition(), (Vec2{310, 300}));
    frames(0.9);
    EXPECT_EQ(role_layer->getChildrenCount(), before);

    // The list is emptied at once, while the node stays on the host until its fade ends: present
    // at 0.3 s, gone by 0.6 s.
    SkillAct::clearAllEffect(host);
    EXPECT_TRUE(host->effect_list.empty());
    frames(0.3);
    EXPECT_TRUE(buff->isRootLive());  // fading out over 0.5 s
    frames(0.3);
    EXPECT_EQ(buff->root->getParent(), nullptr);
}

TEST_F(EffectLoadingTest, StaggeredEffectsStartZeroToFiveStepsLateThenAgainAtOnce) {
    auto f = fighter({300, 300});
    // -1 marks an effect that never started, which the tolerance below can't mistake for a start
    // at 0.
    std::vector<double> startedAt(7, -1);
    double now = 0;
    for (size_t i = 0; i < 7; ++i)
        SkillAct::effectUser(f, 0, f->spine_renderer, {"E200", "", true, 3}, 1, true, 0, 0,
                             [&, i] { startedAt[i] = now; });
    // Sixty steps make 1 s, twice the longest delay of 0.5 s, so a late start would still be
    // recorded.
    for (int n = 0; n < 60; ++n) {
        now += 1.0 / 60;
        step(1.0 / 60);
    }
    // Steps of 3 design frames (0.1 s), counted on the frame clock.
    const double expected[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0};
    // The tolerance of one and a half frames (0.025 s) allows for the callback coming a frame
    // late, yet stays well under the 0.1 s between neighbours.
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(startedAt[i], expected[i], 1.5 / 60) << i;
    // An effect without a stagger step puts the count to -1, whatever the seven before it left.
    SkillAct::effectUser(f, 0, f->spine_renderer, {"E200", "", true, {}}, 1, true);
    EXPECT_EQ(SkillAct::effect_count, -1);
}

// The upper effect goes to effect_layer2 and the lower to effect_layer0, and each adds one to
// open. The upper ends by 0.6 s and the lower by 0.9 s; in_area_effect is cleared only when the
// count is back at 0.
TEST_F(EffectLoadingTest, AreaEffectHoldsOneActPerDrawnEffect) {
    auto f = fighter({300, 300});
    int hits = 0;
    SkillAct::effectArea(f, {"E100", "E200", false, {}}, 1, true, {640, 400}, [&] { ++hits; });
    EXPECT_EQ(f->open, 2);
    EXPECT_TRUE(f->in_area_effect);
    ASSERT_EQ(effect_layer2->getChildrenCount(), 1u);
    ASSERT_EQ(effect_layer0->getChildrenCount(), 1u);
    EXPECT_EQ(effect_layer2->getChildren()[0]->getLocalZOrder(), 2);
    EXPECT_EQ(effect_layer0->getChildren()[0]->getLocalZOrder(), -2);
    frames(0.3);
    EXPECT_EQ(hits, 1);  // only the first drawn effect carries the hits
    frames(0.3);
    EXPECT_EQ(f->open, 1);  // the upper one ended; the play waits for the lower one
    frames(0.3);
    EXPECT_EQ(f->open, 0);
    EXPECT_FALSE(f->in_area_effect);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(effect_layer2->getChildrenCount() + effect_layer0->getChildrenCount(), 0u);
}

TEST_F(EffectLoadingTest, ProjectileFliesOutInHalfTheTimeAndBackInMoreThanHalf) {
    auto f = fighter({200, 300});
    const auto& r = f->spine_renderer;
    int arrived = 0;
    // Thirty design frames are 1 s, so the shares mean 0.5 s out and 0.55 s back, with no delay
    // before the launch: 1.05 s in all.
    const SkillAct::FlyTiming timing{{1, 0.5, 0.55}, 30, 0};
    // flyItem only builds the action; nothing is launched until the host runs it.
    r->root->runAction(SkillAct::flyItem(
        f, r, 1, {{600, 300}}, timing, "E200", true, [&] { ++arrived; }, 50));
    frames(0.02);
    EXPECT_EQ(f->open, 1);
    EXPECT_TRUE(f->in_area_effect);
    ASSERT_EQ(role_layer->getChildrenCount(), 2u);
    // The projectile is drawn one above the host, so it is the last child. The pointer is kept to
    // prove later that the node has left its parent.
    const engine::NodePtr projectile = role_layer->getChildren().back();
    EXPECT_EQ(projectile->getLocalZOrder(), r->root->getLocalZOrder() + 1);
    frames(0.25);
    // About half of the 0.5 s flight out has passed: x is midway between 200 and 600, and y midway
    // between the launch height 300 + 50 and the target's 300.
    EXPECT_NEAR(projectile->getPositionX(), 400, 15);
    EXPECT_NEAR(projectile->getPositionY(), 325, 2);  // from the launch height down to the target
    frames(0.26);
    EXPECT_EQ(arrived, 1);
    // This brings the clock to 1.03 s, just short of the 1.05 s at which the flight back ends.
    frames(0.5);
    EXPECT_EQ(f->open, 1);  // still on the way back (0.55 s)
    frames(0.08);
    EXPECT_EQ(f->open, 0);
    EXPECT_FALSE(f->in_area_effect);
    EXPECT_EQ(projectile->getParent(), nullptr);
}

// A share of 0 gives no usable length, so the 1 s is divided between the two targets. With the
// delay of 0.1 s the hits come at 0.6 s and 1.1 s, which the checks at 0.62 s and 1.12 s follow.
// There is no flight back, so the act closes with the last hit.
TEST_F(EffectLoadingTest, FlightWithoutATotalShareIsSplitEvenlyAndLogged) {
    auto f = fighter({200, 300});
    const auto& r = f->spine_renderer;
    int arrived = 0;
    // Has to exist before flyItem is called, because the message is logged before any frame is
    // stepped.
    testing_support::LogCapture log;
    r->root->runAction(SkillAct::flyItem(f, r, 1, {{400, 300}, {600, 300}}, {{0}, 30, 3}, "E200",
                                         false, [&] { ++arrived; }));
    EXPECT_TRUE(log.contains("split evenly"));
    frames(0.12);
    EXPECT_EQ(f->open, 1);  // launched after its delay of 3 design frames
    frames(0.5);
    EXPECT_EQ(arrived, 1);
    frames(0.5);
    EXPECT_EQ(arrived, 2);
    EXPECT_EQ(f->open, 0);
}

TEST_F(EffectLoadingTest, SkeletonLoadsAreCountedOncePerBattleInTheReducedFormat) {
    // The files must exist before the request: a name without a texture file is passed over
    // silently, as E999 shows.
    testing_support::writeSkeleton(writableDir(), "E60499", {{"E60499", 1, {}}});
    auto& pool = common::SpinePool::getInstance();
    pool.addLoadedEntry("spine/E100/E100.json");
    const int64_t waiting = battle().ready_wait;

    SkillAct::addSpine("E100");  // loaded already: only marked as used by this battle
    EXPECT_TRUE(battle().res_list.contains("spine/E100/E100.json"));
    EXPECT_EQ(battle().ready_wait, waiting);
    SkillAct::addSpine("E999");  // no texture file: nothing at all
    EXPECT_FALSE(battle().res_list.contains("spine/E999/E999.json"));

    SkillAct::addSpine("E200");
    SkillAct::addSpine("E200");  // one request per battle
    SkillAct::addSpine("E60499");
    // Three requests raise the count by two, since the repeated E200 is already in res_list.
    EXPECT_EQ(battle().ready_wait, waiting + 2);
    frames(0.5);
    EXPECT_EQ(battle().ready_wait, waiting);
    auto& cache = engine::TextureCache::getInstance();
    ASSERT_TRUE(cache.getTextureForKey("spine/E200/E200.png"));
    // E200 is loaded in the smaller format and E60499 keeps the full one, so the choice is made
    // per skeleton.
    EXPECT_EQ(cache.getTextureForKey("spine/E200/E200.png")->getPixelFormat(),
              engine::PixelFormat::RGBA4444);
    EXPECT_EQ(cache.getTextureForKey("spine/E60499/E60499.png")->getPixelFormat(),
              engine::PixelFormat::RGBA8888);
    // The default format is global to the cache; left reduced, it would affect textures loaded
    // afterwards.
    EXPECT_EQ(cache.getDefaultAlphaPixelFormat(), engine::PixelFormat::RGBA8888);
    EXPECT_TRUE(pool.liveCount("spine/E200/E200.json"));
}

TEST_F(EffectLoadingTest, ListsDropSheetAndFlagAndOutsideNamesAreRefused) {
    const int64_t waiting = battle().ready_wait;
    Value list = Value::array({"E100", "E200"});
    SkillAct::addSpine(list, "other", true);  // counted as plain names
    EXPECT_EQ(battle().ready_wait, waiting + 2);
    // Starts after the valid list, so the two errors counted can only come from the two refused
    // names.
    testing_support::LogCapture log;
    // A path part is refused in the skeleton name as well as in the sheet name, with one error
    // each and before anything is counted as waiting.
    SkillAct::addSpine("../E100");
    SkillAct::addSpine("E100", "a/b");
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_EQ(battle().ready_wait, waiting + 2);
}

TEST_F(EffectLoadingTest, SkillPreloadGathersItsEffectsAndItsPlayOrderRows) {
    replaceTable("Skill", Value::table());
    Value skill = Value::table();
    // The skill reaches its effects by two ways: directly through its anime fields, and through
    // act_list_bid 900 to PlayOrder, whose ids lead to PlayOrderData rows.
    skill.set("anime_user_up", "E100");
    skill.set("anime_target_down", "E200");
    skill.set("anime_user_atk", "action1");
    skill.set("act_list_bid", 900);
    // The row is set on what Config::get returns, which works only because that is the stored
    // table and not a copy.
    base::Config::get("Skill").set(70001, skill);
    replaceTable("PlayOrder", Value::table());
    // Ids may be nested in a group or stand alone; both forms appear here, and 903 has no data row
    // on purpose.
    base::Config::get("PlayOrder").set(900, Value::array({Value::array({901, 902}), 903}));
    replaceTable("PlayOrderData", Value::table());
    base::Config::get("PlayOrderData")
        .set(901, Value::array({"flyItem", Value::array({0, "E60499"})}));
    base::Config::get("PlayOrderData")
        .set(902, Value::array({"fadeOut", Value::array({0, "E999"})}));
    testing_support::writeSkeleton(writableDir(), "E60499", {{"E60499", 1, {}}});
    testing_support::writeSkeleton(writableDir(), "H1", {{"action1", 1, {}}}, "action1");

    // The attack animation belongs to the model passed in, so action1 with H1 becomes
    // spine/H1/action1.json.
    SkillAct::addSpineBySkill(70001, "H1", true);
    auto& res = battle().res_list;
    for (const char* json : {"spine/E100/E100.json", "spine/E200/E200.json",
                             "spine/H1/action1.json", "spine/E60499/E60499.json"})
        EXPECT_TRUE(res.contains(json)) << json;
    EXPECT_EQ(res.size(), 4u);          // the fadeOut row names no effect; row 903 is missing
    SkillAct::addSpineBySkill(424242);  // no such skill: nothing
    EXPECT_EQ(res.size(), 4u);
}

// Follows the shape of a played skill: a list of plays, each with a magic_list whose magic_bid
// leads to the SkillMagic row.
TEST_F(EffectLoadingTest, MagicPreloadTakesBothBuffEffects) {
    replaceTable("SkillMagic", Value::table());
    Value magic = Value::table();
    magic.set("res_up", "E100");
    magic.set("res_down", "E200");
    base::Config::get("SkillMagic").set(5, magic);
    Value entry = Value::table();
    entry.set("magic_bid", 5);
    Value play = Value::table();
    play.set("magic_list", Value::array({entry}));
    SkillAct::addSpineByMagic(Value::array({play}));
    EXPECT_TRUE(battle().res_list.contains("spine/E100/E100.json"));
    EXPECT_TRUE(battle().res_list.contains("spine/E200/E200.json"));
}

// The name starts at y 100, rises to 150 and is then hidden. The second call comes 1 s into the
// first rise and must reuse the same layer, with new text and the position back at 100.
TEST_F(EffectLoadingTest, BuffNameReusesItsLabelAndRestartsItsRise) {
    auto attacker = fighter({100, 300});
    auto target = fighter({600, 300});
    target->height = 200;
    SkillAct::showEffectName(attacker, target, "中毒");
    const auto layout = target->effect_show_layer;
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->getParent(), target->spine_renderer->root.get());
    EXPECT_EQ(layout->getLocalZOrder(), 99);
    EXPECT_EQ(target->effect_show_label->getString(), "中毒");
    frames(1.0);
    EXPECT_GT(layout->getPositionY(), 100);
    SkillAct::showEffectName(attacker, target, "眩晕");
    EXPECT_EQ(target->effect_show_layer, layout);
    EXPECT_EQ(target->effect_show_label->getString(), "眩晕");
    EXPECT_EQ(layout->getPositionY(), 100);
    frames(1.0);
    // Two seconds after the first call the name still shows, though one run is over within 1.6 s:
    // the second call restarted the timing too, not just the position.
    EXPECT_TRUE(layout->isVisible());
    frames(0.6);
    EXPECT_FALSE(layout->isVisible());
    EXPECT_EQ(layout->getPositionY(), 150);
}

}  // namespace
