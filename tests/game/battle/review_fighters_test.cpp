/*
 * Plays scripted messages into one battle object, leaves the battle while a delayed step, act,
 * death or load is still pending, and checks that nothing of it reaches the next battle, which
 * starts from the same kFightData. play() feeds the messages and run() advances time, so the run()
 * calls between two plays decide what is still pending at the switch. The checks read the battle's
 * own state, such as ready_wait, all_obj and hp, and count replies with sent(). A few cases
 * instead cover a lost connection, an early round start and the text of a talk bubble.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/spine_renderer.h"
#include "engine/drawing/texture.h"
#include "game/battle/fighter_fixture.h"
#include "game/battle/skill_act.h"
#include "support/skeleton_files.h"

namespace {

using battle_testing::kFightData;

// Delayed steps of one battle must not reach into the next: the battle screen node is kept and
// reused, so a step that merely runs on it or on a named timer survives the battle it was for.
class BattleLeftoversTest : public battle_testing::BattleScriptTest {};

// A new wave brings fighter 9 in 0.2 s after its round start; the battle is left first.
constexpr const char* kNewWaveThenLeft = R"([
  {"send": 20013, "fields": {"round": 3, "round_wave": 1, "time": 15,
    "summon_play": [{"id": 9, "rid": 30001, "srv_id": "mon", "name": "援", "pos": 3, "group": 1,
                     "hp_max": 100, "hp": 100}]}},
  {"send": 20020, "fields": {"result": 2}}
])";

TEST_F(BattleLeftoversTest, ALaterWaveEntranceDueAfterTheBattleLeftAddsNoFighter) {
    play(kFightData);
    run(0.5);
    play(kNewWaveThenLeft);
    EXPECT_FALSE(battle.inFight());
    // 0.5 s is longer than the 0.2 s after which the entrance is due, so a step that survived the
    // leaving would have run before the checks.
    run(0.5);
    EXPECT_TRUE(battle.all_obj.empty()) << "no fighter outlives the battle";
    ASSERT_TRUE(battle.battle_scene);
    // The scene node must still exist but hold no children: a late entrance could add its node
    // here even if all_obj stayed empty.
    EXPECT_TRUE(battle.battle_scene->getChildren().empty());

    // Nor does it join a battle that starts before it is due.
    play(kFightData);
    run(0.5);
    play(kNewWaveThenLeft);
    // No run() separates this from the leaving, so the old entrance would fall due 0.2 s into the
    // new battle, while that one is in fight.
    play(kFightData);
    run(0.5);
    EXPECT_TRUE(battle.inFight());
    EXPECT_FALSE(battle.all_obj.contains(9));
    // The old entrance must not leave a load counted either, because a count above 0 holds
    // playback back.
    EXPECT_EQ(battle.ready_wait, 0);
}

TEST_F(BattleLeftoversTest, APutOffChainStartDueAfterTheBattleLeftStartsNoChainInTheNext) {
    play(kFightData);
    run(0.5);
    // The attacker is still reacting to a hit, so its chain start is put off by 0.5 s.
    battle.all_obj.at(2)->spine_renderer->in_act = true;
    // The round start, the play and the leaving go in as one script, so the chain start is put off
    // and the battle is over before any time passes.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"user_id": 2, "skill_id": 30001, "magic_play": [
                 {"target_id": 1, "hp": 900, "hp_max": 1000,
                  "magic_list": [{"magic_bid": 1, "change_hp": -100}]}]}]}},
             {"send": 20020, "fields": {"result": 2}}])");
    play(kFightData);
    // 2 s is well past the 0.5 s delay. A surviving start would show in three places: a playing
    // round, attack info for fighter 2, and fighter 1 at 900 hp instead of 1000.
    run(2.0);
    EXPECT_EQ(battle.rounds().playing, 0) << "the old battle's play never starts in the new one";
    EXPECT_TRUE(battle.chains().chain(2).attack_info.isNil());
    EXPECT_EQ(battle.all_obj.at(1)->hp, 1000);
}

TEST_F(BattleLeftoversTest, ALoadOfALeftBattleEndsNoWaitOfTheNext) {
    // The two names keep the loads apart: E20001 is requested by the old battle and E20002 by the
    // new one.
    for (const char* name : {"E20001", "E20002"})
        testing_support::writeSkeleton(writableDir(), name, {{name, 1, {}}});
    play(kFightData);
    run(0.5);
    battle.resPreload("spine/E20001/E20001.json", "spine/E20001/E20001.png");
    // This gives the old load a head start. If its end still counted, it would come before the end
    // of the new load and bring ready_wait to 0 too early.
    run(0.05);
    play(R"([{"send": 20020, "fields": {"result": 2}}])");
    play(kFightData);
    const std::string png = "spine/E20002/E20002.png";
    battle.resPreload("spine/E20002/E20002.json", png);
    auto& cache = engine::TextureCache::getInstance();
    // Stops on the very frame the texture appears, so that the frames checked next start from
    // there. The cap of 100 frames, about 1.7 s, turns a load that never arrives into a failed
    // assert instead of an endless loop.
    for (int i = 0; i < 100 && !cache.getTextureForKey(png); ++i)
        run(1.0 / 60);
    ASSERT_TRUE(cache.getTextureForKey(png));
    // Until it has settled, the new load alone holds playback back.
    for (int i = 0; i < 10; ++i) {
        run(1.0 / 60);
        EXPECT_EQ(battle.ready_wait, 1) << i;
        EXPECT_TRUE(battle.in_load) << i;
    }
    // The ten frames above took about 0.17 s. With this the load has had about 0.37 s since its
    // texture arrived, and both the count and the flag must be released.
    run(0.2);
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_FALSE(battle.in_load);
}

// Fighter 1 strikes fighter 2: a move, a blow, a move back (about 1.2 s).
constexpr const char* kOwnStrike = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
  {"send": 20012, "fields": {"round": 1, "skill_play": [
    {"user_id": 1, "skill_id": 10101, "magic_play": [
      {"target_id": 2, "hit": 1, "hp": 900, "hp_max": 1000, "is_target_die": 0,
       "magic_list": [{"magic_bid": 10101, "change_hp": -100}]}]}]}}
])";

// With result 2 the battle is over as soon as the message is played. Result 1, used in the last
// test, has an ending pause in which messages can still arrive.
constexpr const char* kLeave = R"([{"send": 20020, "fields": {"result": 2}}])";

// Fighter ids are the battle's own: the next battle gives them to other fighters.
TEST_F(BattleLeftoversTest, AnActOpenWhenTheBattleWasLeftHoldsNoPlayOfTheNext) {
    play(kFightData);
    run(0.5);
    play(kOwnStrike);
    // The strike takes about 1.2 s, so after 0.1 s its act is surely still open when the battle is
    // left.
    run(0.1);
    ASSERT_GT(battle.waitAct(1), 0) << "fighter 1 is on its way";
    play(kLeave);
    play(kFightData);
    run(0.5);
    EXPECT_EQ(battle.waitAct(1), 0);
    play(kOwnStrike);
    // 2.5 s lies between the 1.2 s the strike needs and the 5 s time-out of an act. A play held by
    // an old act would not have reported yet.
    run(2.5);
    EXPECT_EQ(sent(20014), 1u) << "the play is not held for the 5 s time-out of an old act";
    EXPECT_EQ(battle.fighter(2)->hp, 900);
}

TEST_F(BattleLeftoversTest, ADeathWaitingForItsActsWhenTheBattleWasLeftKillsNoOneInTheNext) {
    play(kFightData);
    run(0.5);
    // Fighter 2 bites and falls by its own blow; its death waits until its acts are done.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"user_id": 2, "skill_id": 30001, "magic_play": [
                 {"order": 1, "target_id": 1, "hit": 1, "hp": 900, "hp_max": 1000,
                  "is_target_die": 0, "magic_list": [{"magic_bid": 30001, "change_hp": -100}]},
                 {"order": 2, "target_id": 2, "hit": 1, "hp": 0, "hp_max": 1000,
                  "is_target_die": 1, "magic_list": [{"magic_bid": 1, "change_hp": -1000}]}]}]}}])");
    // This refers to the old battle's fighter, so it is read only before the leaving.
    const game::BattleRole& biter = *battle.fighter(2);
    bool dying = false;
    // dying latches the first time will_die is seen set. The loop ends once will_die has been set
    // and is cleared again, which is the moment the death has been called for but still waits. 180
    // frames cap it at 3 s.
    for (int i = 0; i < 180 && !(dying && !biter.will_die); ++i) {
        run(1.0 / 60);
        dying = dying || biter.will_die;
    }
    ASSERT_TRUE(dying);
    ASSERT_FALSE(biter.is_die) << "its death waits for the bite to end";
    play(kLeave);

    play(kFightData);
    run(0.5);
    // Fighter 2 acts again under the same id. A death left over from the old battle would find the
    // acts of id 2 finished here and fall on the new fighter.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"user_id": 2, "skill_id": 30001, "magic_play": [
                 {"target_id": 1, "hit": 1, "hp": 900, "hp_max": 1000, "is_target_die": 0,
                  "magic_list": [{"magic_bid": 30001, "change_hp": -100}]}]}]}}])");
    run(2.5);
    EXPECT_FALSE(battle.fighter(2)->is_die) << "the new fighter 2 was never struck";
    EXPECT_EQ(sent(20014), 1u);
}

// A skill effect whose texture is being read when the battle is left.
TEST_F(BattleLeftoversTest, ASkillEffectLoadOfALeftBattleEndsNoWaitOfTheNext) {
    testing_support::writeSkeleton(writableDir(), "E30001", {{"E30001", 1, {}}});
    play(kFightData);
    run(0.5);
    game::SkillAct::addSpine("E30001");
    ASSERT_EQ(battle.ready_wait, 1);
    auto& cache = engine::TextureCache::getInstance();
    // Steps until the texture read is really in flight, for at most 2 s, so that the battle is
    // left in that stage and not before the read began.
    for (int i = 0; i < 120 && cache.pendingAsyncCount() == 0; ++i)
        run(1.0 / 60);
    ASSERT_EQ(cache.pendingAsyncCount(), 1u) << "its texture is on its way";
    play(kLeave);
    play(kFightData);
    // This load is never finished here, so the right count stays 1. A count of 0 would mean the
    // old load's end was taken off the new battle, and 2 that the old load is still counted.
    ASSERT_TRUE(battle.resLoadStart("spine/E30009/E30009.json"));  // a load of this battle
    run(0.5);
    EXPECT_EQ(battle.ready_wait, 1) << "only the new battle's own load still holds playback";
}

TEST_F(BattleLeftoversTest, ARoundStartBeforeTheFightDataStartsNoCountdown) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}}])");
    play(kFightData);
    // One second gives a countdown wrongly kept from the early round start time to show itself.
    run(1.0);
    EXPECT_EQ(battle.skill_select_wait_timer, 0);
    EXPECT_TRUE(battle.is_lock) << "the buttons stay locked until a round start of this battle";
}

TEST_F(BattleLeftoversTest, ALostConnectionEndsARunningBattleAtOnceAsLeft) {
    play(kFightData);
    run(0.5);
    ASSERT_TRUE(battle.inFight());
    reconnect(false);
    // There is no run() after reconnect(), so the battle has to end within that call.
    EXPECT_FALSE(battle.inFight());
    EXPECT_EQ(exits, std::vector<bool>{false});
    reconnect(false);
    EXPECT_EQ(exits.size(), 1u) << "outside a battle it changes nothing";
}

TEST_F(BattleLeftoversTest, ATalkNamesItsTargetAsTextAndShowsItsFaces) {
    // The callback holds its own share of the list, because the link it is stored in may outlive
    // this test body.
    auto bubbles = std::make_shared<std::vector<std::string>>();
    base::FeatureLinks::fill("StoryView.showBubble",
                             [bubbles](const std::vector<engine::Value>& a) {
                                 // The text is the fourth argument. A shorter call records an
                                 // empty string, which fails the comparison below instead of
                                 // reading past the end.
                                 bubbles->push_back(a.size() > 3 ? a[3].toText() : std::string());
                                 return engine::Value();
                             });
    play(kFightData);
    run(0.5);
    // Fighter 2's name is "<img src='x'/>妖": it must show as typed, not become an image.
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"user_id": 1, "skill_id": 10101, "talk": "#name#，看招#1", "magic_play": [
                 {"target_id": 2, "hp": 900, "hp_max": 1000,
                  "magic_list": [{"magic_bid": 1, "change_hp": -100}]}]}]}}])");
    run(0.1);
    // The name replaces #name# with its angle brackets swapped for the characters 0xE000 higher,
    // so they are not parsed as markup, while #1 becomes a real image tag for E61500.
    EXPECT_EQ(*bubbles,
              std::vector<std::string>{"\uE03Cimg src='x'/\uE03E妖，看招<img src='E61500'/>"});
}

TEST_F(BattleLeftoversTest, RoundPlaysArrivingInTheEndingPauseAreNotShownInTheNextBattle) {
    play(kFightData);
    run(0.5);
    play(R"([{"send": 20020, "fields": {"result": 1}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [
               {"user_id": 2, "skill_id": 0, "magic_play": [
                 {"target_id": 1, "hp": 900, "hp_max": 1000,
                  "magic_list": [{"magic_bid": 1, "change_hp": -100}]}]}]}}])");
    // Lets the ending pause run out, so the late play has had its chance to be kept before the new
    // fight data arrives.
    run(1.5);
    play(kFightData);
    run(0.5);
    EXPECT_EQ(battle.all_obj.at(1)->hp, 1000) << "the old battle's late play is not replayed";
    EXPECT_EQ(sent(20014), 0u) << "nor is a round of the new battle reported before it is played";
}

}  // namespace
