// A whole recorded battle, message by message from the test peer over loopback, played on the
// manual clock from the fight data to the exit-fight event: every act the fighters play, every
// number floated, every buff and the final state.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/fly_word_mgr.h"
#include "config/config_loader.h"
#include "engine/core/screen_dump.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/battle/fighter_fixture.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using battle_testing::digits;
using battle_testing::kFightData;

// Round 1: a three-hit strike with a poison, a critical blow back, a dodged blow.
constexpr const char* kRound1 = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
  {"send": 20012, "fields": {"round": 1, "is_quit": 0,
    "skill_play": [
      {"order": 1, "user_id": 1, "skill_id": 10201, "user_anger": 30,
       "magic_play": [{"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 100,
         "is_target_die": 0,
         "magic_list": [{"magic_bid": 10201, "change_hp": -900, "duration": 0},
                        {"magic_bid": 50001, "change_hp": 0, "duration": 2,
                         "effect_list": [{"effect_bid": 1, "index": 1}], "fold": 1}]}]},
      {"order": 2, "user_id": 2, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 35, "hit": 2,
         "hp_max": 1000, "hp": 850, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": -150}]}]},
      {"order": 3, "user_id": 3, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 35, "hit": 0,
         "hp_max": 1000, "hp": 850, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": 0}]}]}],
    "cooldown": [{"bid": 10201, "last_use": 1, "cd": 2}]}}
])";

// Round 2: the poison ticks at the round start; the player's chosen blow kills monster 3.
constexpr const char* kRound2Start = R"([
  {"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 5,
    "magic_play": [{"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 50,
      "is_target_die": 0,
      "magic_list": [{"magic_bid": 50001, "change_hp": -50, "duration": 1}]}]}}
])";

constexpr const char* kRound2Plays = R"([
  {"send": 20012, "fields": {"round": 2, "is_quit": 1,
    "skill_play": [
      {"order": 1, "user_id": 1, "skill_id": 10101, "user_anger": 40,
       "magic_play": [{"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0,
         "is_target_die": 1, "magic_list": [{"magic_bid": 10101, "change_hp": -500}]}]},
      {"order": 2, "user_id": 2, "skill_id": 30001,
       "magic_play": [{"order": 1, "target_id": 1, "target_anger": 45, "hit": 1,
         "hp_max": 1000, "hp": 750, "is_target_die": 0,
         "magic_list": [{"magic_bid": 30001, "change_hp": -100}]}]}],
    "cooldown": [{"bid": 10201, "last_use": 1, "cd": 2}, {"bid": 10101, "last_use": 2, "cd": 1}]}}
])";

using RecordedBattleTest = battle_testing::BattleScriptTest;

TEST_F(RecordedBattleTest, AWholeBattlePlaysFromTheFightDataToTheExit) {
    play(kFightData);
    run(0.2);
    ASSERT_EQ(battle.all_obj.size(), 3u);
    EXPECT_EQ(battle.ready_wait, 0) << "every fighter reported ready once";
    const game::BattleRole& own = *battle.fighter(1);
    const game::BattleRole& big = *battle.fighter(2);
    const game::BattleRole& small = *battle.fighter(3);
    EXPECT_EQ(own.obj_type, 1);
    EXPECT_EQ(big.obj_type, -1);
    EXPECT_EQ(battle.lingli, 20);
    EXPECT_EQ(big.name.find("<img"), std::string::npos) << "names show as text";
    ASSERT_TRUE(own.root() && big.root() && small.root());
    const engine::Vec2 homeOwn = own.root()->getPosition();
    const engine::Vec2 homeBig = big.root()->getPosition();

    // Round 1.
    play(kRound1);
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(sent(20014), 1u);
    EXPECT_EQ(actsOf(1), (std::vector<std::string>{"stand", "run", "action3", "stand", "run",
                                                   "stand", "hurt", "stand"}));
    EXPECT_EQ(actsOf(2), (std::vector<std::string>{"stand", "hurt", "stand", "run", "action2",
                                                   "stand", "run", "stand"}));
    // The three hits of 900: the first two about a third each, the rest at the third.
    ASSERT_GE(numbers.size(), 4u);
    int64_t sum = 0;
    for (int i = 0; i < 3; ++i) {
        const int64_t n = digits(numbers[i]);
        if (i < 2) {
            EXPECT_NEAR(static_cast<double>(n), 300, 15) << numbers[i];
        }
        sum += n;
    }
    EXPECT_EQ(sum, 900);
    EXPECT_EQ(digits(numbers[3]), 150) << "the critical blow";
    EXPECT_EQ(numbers.size(), 4u) << "the dodge floats no number";
    EXPECT_EQ(big.hp, 100);
    EXPECT_EQ(own.hp, 850);
    EXPECT_EQ(battle.lingli, 35);
    ASSERT_EQ(big.magic_list.size(), 1u);
    EXPECT_EQ(big.magic_list[0].magic_bid, 50001);
    EXPECT_EQ(big.magic_list[0].duration, 2);
    EXPECT_EQ(big.buff_icon.at(1), 1);
    EXPECT_NE(big.formatBuffStr().find("每回合掉血,2回合"), std::string::npos);
    EXPECT_EQ(own.root()->getPosition(), homeOwn) << "back at its slot";
    EXPECT_EQ(big.root()->getPosition(), homeBig);

    // Round 2: the round start's poison, then the player's choice while automatic play is on.
    play(kRound2Start);
    run(1.2);
    EXPECT_EQ(big.hp, 50);
    EXPECT_EQ(digits(numbers.back()), 50);
    EXPECT_TRUE(battle.is_auto);
    battle.selectSkill(10101);
    play(
        R"([{"expect": 20008, "fields": {"flag": 0}}, {"expect": 20009, "fields": {"skill_id": 10101}},
             {"send": 20009, "fields": {"skill_id": 10101}}])");
    EXPECT_FALSE(battle.is_auto);
    EXPECT_EQ(battle.skill_select_wait_timer, 0) << "the accepted choice stops the countdown";
    play(kRound2Plays);
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(sent(20014), 2u);
    EXPECT_TRUE(small.is_die);
    EXPECT_EQ(small.hp, 0);
    EXPECT_EQ(actsOf(3).back(), "die");
    EXPECT_TRUE(small.spine_renderer->hp_root && !small.spine_renderer->hp_root->isVisible());
    EXPECT_EQ(own.hp, 750);
    EXPECT_EQ(battle.lingli, 45);
    EXPECT_EQ(digits(numbers.back()), 100);

    // The result: the screen goes a second later.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    EXPECT_TRUE(exits.empty());
    run(1.2);
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_EQ(sent(20021), 1u);
    EXPECT_FALSE(battle.inFight());
    EXPECT_TRUE(battle.all_obj.empty());
}

// Round 1's last two plays are still queued when round 2's plays come: they are overtaken, and
// only their end states show (a death, the HP), with no act and no number.
// A skill whose row names no action list plays a shipped plain chain (1 or 2, chosen at random):
// the attacker strikes where it stands, the hit floats its number, and the round is reported.
TEST_F(RecordedBattleTest, ASkillWithoutAnActionListStrikesThroughTheShippedPlainChains) {
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_battle"));
    engine::Value skills = engine::Value::table();
    skills.set(77777, testing_support::record({{"bid", 77777}, {"name", "斩"}}));
    replaceTable("Skill", skills);
    play(kFightData);
    run(0.2);
    const game::BattleRole& small = *battle.fighter(3);
    play(R"([
      {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
      {"send": 20012, "fields": {"round": 1, "is_quit": 0,
        "skill_play": [{"order": 1, "user_id": 1, "skill_id": 77777,
          "magic_play": [{"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 380,
            "is_target_die": 0, "magic_list": [{"magic_bid": 77777, "change_hp": -120}]}]}]}}
    ])");
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(sent(20014), 1u);
    const std::vector<std::string> own = actsOf(1);
    EXPECT_NE(std::find(own.begin(), own.end(), "action2"), own.end()) << "it strikes";
    EXPECT_EQ(std::find(own.begin(), own.end(), "run"), own.end()) << "where it stands";
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(digits(numbers[0]), 120);
    EXPECT_EQ(small.hp, 380);
}

TEST_F(RecordedBattleTest, AnOvertakenRoundShowsOnlyItsEndStates) {
    play(kFightData);
    run(0.2);
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
      {"send": 20012, "fields": {"round": 1, "skill_play": [
        {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
          {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 900, "is_target_die": 0,
           "magic_list": [{"magic_bid": 10101, "change_hp": -100}]}]},
        {"order": 2, "user_id": 2, "skill_id": 30001, "magic_play": [
          {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 900, "is_target_die": 0,
           "magic_list": [{"magic_bid": 30001, "change_hp": -100}]}]},
        {"order": 3, "user_id": 1, "skill_id": 10101, "magic_play": [
          {"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0, "is_target_die": 1,
           "magic_list": [{"magic_bid": 10101, "change_hp": -500}]}]}]}}])");
    run(0.9);
    // The strike is on screen: the attacker's body plays it.
    const std::string tree = engine::dumpScreenTree(*battle.fighter(1)->root());
    EXPECT_NE(tree.find("t0=action2"), std::string::npos) << tree;
    play(R"([{"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 5}},
      {"send": 20012, "fields": {"round": 2, "skill_play": [
        {"order": 1, "user_id": 2, "skill_id": 30001, "magic_play": [
          {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 850, "is_target_die": 0,
           "magic_list": [{"magic_bid": 30001, "change_hp": -50}]}]}]}}])");
    run(6);
    EXPECT_TRUE(battle.fighter(3)->is_die) << "the overtaken death";
    EXPECT_EQ(battle.fighter(1)->hp, 850);
    std::vector<int64_t> shown;
    for (const auto& n : numbers)
        shown.push_back(digits(n));
    EXPECT_EQ(shown, (std::vector<int64_t>{100, 50}));
    EXPECT_EQ(sent(20014), 1u) << "only the newer round is reported";
}

// Round 1's first play is on screen when round 2 overtakes it; round 1's later plays are
// applied without animation when the first ends.
std::string overtakenRound(const std::string& laterPlays) {
    return R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5}},
      {"send": 20012, "fields": {"round": 1, "skill_play": [
        {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [
          {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 900, "is_target_die": 0,
           "magic_list": [{"magic_bid": 10101, "change_hp": -100}]}]}, )" +
           laterPlays + "]}}]";
}

constexpr const char* kOvertakingRound = R"([
  {"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 5}},
  {"send": 20012, "fields": {"round": 2, "skill_play": [
    {"order": 1, "user_id": 2, "skill_id": 30001, "magic_play": [
      {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 850, "is_target_die": 0,
       "magic_list": [{"magic_bid": 30001, "change_hp": -50}]}]}]}}
])";

// Whether the battle screen shows the death effect of the monsters now.
bool deathEffectShown(const game::Battle& battle) {
    return engine::dumpScreenTree(*battle.battle_view()).find("E60001") != std::string::npos;
}

// Monster 3 blows itself up in an overtaken play: it falls as a self-kill, at once and without
// its death effect, as it would have in the play shown.
TEST_F(RecordedBattleTest, AnOvertakenPlayWhoseUserKillsItselfFallsAsASelfKill) {
    play(kFightData);
    run(0.2);
    play(overtakenRound(R"({"order": 2, "user_id": 3, "skill_id": 30001, "magic_play": [
          {"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0, "is_target_die": 1,
           "magic_list": [{"magic_bid": 30001, "change_hp": -500}]}]})"));
    run(0.9);
    play(kOvertakingRound);
    bool effect = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        run(1.0 / 60);
        effect = effect || deathEffectShown(battle);
    }
    const game::BattleRole& small = *battle.fighter(3);
    EXPECT_TRUE(small.is_die);
    EXPECT_TRUE(small.self_kill);
    EXPECT_FALSE(effect) << "a self-kill falls without the death effect";
    ASSERT_FALSE(actsOf(3).empty());
    EXPECT_EQ(actsOf(3).back(), "die");
    EXPECT_EQ(sent(20014), 1u);
}

// An overtaken play brings fighters 8 and 9 in, whose model is not loaded yet, and later
// overtaken plays kill 8, and kill and revive 9, before either is on screen: their end states
// show when they appear (8 falls, 9 stands alive), and playback does not wait for a revival
// that cannot show.
TEST_F(RecordedBattleTest, OvertakenDeathsAndRevivalsOfFightersNotYetOnScreenShowWhenTheyAppear) {
    base::Config::get("Mon").set(
        30002,
        testing_support::record(
            {{"res_id", "M30002"}, {"height", 120}, {"width", 80}, {"die_effect", "E60001"}}));
    testing_support::writeSkeleton(writableDir(), "M30002",
                                   {{"stand", 1, {}}, {"hurt", 0.3, {}}, {"die", 0.5, {}}});
    play(kFightData);
    run(0.2);
    const auto share = [](int64_t target, int64_t hp, int64_t dies) {
        return R"({"order": 1, "target_id": )" + std::to_string(target) +
               R"(, "hit": 1, "hp_max": 100, "hp": )" + std::to_string(hp) +
               R"(, "is_target_die": )" + std::to_string(dies) +
               R"(, "magic_list": [{"magic_bid": 10101, "change_hp": -1}]})";
    };
    const auto summoned = [](int64_t id, int64_t pos) {
        return R"({"id": )" + std::to_string(id) +
               R"(, "rid": 30002, "srv_id": "mon", "name": "援", "pos": )" + std::to_string(pos) +
               R"(, "group": 1, "hp_max": 100, "hp": 100})";
    };
    play(overtakenRound(R"({"order": 2, "user_id": 2, "skill_id": 30001, "magic_play": [)" +
                        share(1, 990, 0) + R"(], "summon_play": [)" + summoned(8, 1) + ", " +
                        summoned(9, 2) + R"(]},
        {"order": 3, "user_id": 1, "skill_id": 10101, "magic_play": [)" +
                        share(8, 0, 1) + ", " + share(9, 0, 1) + R"(]},
        {"order": 4, "user_id": 2, "skill_id": 30001, "magic_play": [)" +
                        share(9, 60, 0) + "]}"));
    run(0.9);
    play(kOvertakingRound);
    run(4);
    ASSERT_TRUE(battle.fighter(8) && battle.fighter(9));
    const game::BattleRole& felled = *battle.fighter(8);
    const game::BattleRole& revived = *battle.fighter(9);
    EXPECT_TRUE(felled.is_die);
    ASSERT_FALSE(actsOf(8).empty());
    EXPECT_EQ(actsOf(8).back(), "die") << "falls once on screen";
    EXPECT_FALSE(revived.is_die);
    EXPECT_EQ(revived.hp, 60);
    ASSERT_FALSE(actsOf(9).empty());
    EXPECT_EQ(actsOf(9).back(), "stand");
    EXPECT_EQ(battle.ready_wait, 0);
    EXPECT_EQ(sent(20014), 1u) << "the overtaking round played without a wait";
}

// Plays that name fighters, skills, play orders and magics nobody knows, and shares with
// divisors of 0: the round still plays out and is reported, and the known fighters keep the
// server's values. (A play of a skill without a row is a follow-up without its main play and
// is dropped; a play without a skill takes a plain play order, which these tables lack.)
TEST_F(RecordedBattleTest, PlaysNamingUnknownFightersSkillsAndMagicsStillEndTheRound) {
    play(kFightData);
    run(0.2);
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5,
        "magic_play": [{"order": 1, "target_id": 77, "hp_max": 0, "hp": 5,
          "magic_list": [{"magic_bid": 1, "change_hp": -5}]}]}},
      {"send": 20012, "fields": {"round": 1, "skill_play": [
        {"order": 1, "user_id": 99, "skill_id": 10101, "magic_play": [
          {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 10, "is_target_die": 0,
           "magic_list": [{"magic_bid": 10101, "change_hp": -990}]}]},
        {"order": 2, "user_id": 1, "skill_id": 424242, "magic_play": [
          {"order": 1, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 1, "is_target_die": 0,
           "magic_list": [{"magic_bid": 1, "change_hp": -499}]}]},
        {"order": 3, "user_id": 2, "skill_id": 0, "magic_play": [
          {"order": 1, "target_id": 1, "hit": 1, "hp_max": 1000, "hp": 980, "is_target_die": 0,
           "magic_list": [{"magic_bid": 1, "change_hp": -20}]}]},
        {"order": 4, "user_id": 1, "skill_id": 10101, "magic_play": [
          {"order": 1, "target_id": 88, "hit": 1, "hp_max": 0, "hp": 0, "is_target_die": 1,
           "magic_list": [{"magic_bid": 31337, "change_hp": -1, "duration": 3}]},
          {"order": 2, "target_id": 3, "hit": 2, "hp_max": 0, "hp": 7, "is_target_die": 0,
           "magic_list": [{"magic_bid": 31337, "change_hp": -3, "duration": 3}]}]}]}}])");
    run(10);
    EXPECT_EQ(sent(20014), 1u);
    const game::BattleRole& small = *battle.fighter(3);
    EXPECT_EQ(small.hp, 7) << "the server's value";
    EXPECT_EQ(small.hp_max, 500) << "a maximum of 0 is not taken";
    EXPECT_TRUE(small.magic_list.empty()) << "an unknown magic adds no buff";
    EXPECT_EQ(battle.fighter(2)->hp, 1000) << "a play of an absent fighter shows nothing";
    EXPECT_EQ(battle.fighter(1)->hp, 980) << "a missing play order still lands its outcome";
    EXPECT_EQ(battle.all_obj.size(), 3u);
}

}  // namespace

// A story's unit morph reaches the fighters of that unit; the battle's end stops the observers'
// flying comments.
TEST_F(RecordedBattleTest, AMorphChangesTheUnitsModelAndTheEndStopsTheFlyingComments) {
    play(kFightData);
    run(0.2);
    const game::BattleRole& big = *battle.fighter(2);
    ASSERT_TRUE(big.spine_renderer);
    services::GlobalEvent::getInstance().Fire(game::StoryEvent::UNIT_MORPH, {engine::Value()});
    EXPECT_FALSE(big.spine_renderer->change_spine) << "a morph without its unit is ignored";
    services::GlobalEvent::getInstance().Fire(game::StoryEvent::UNIT_MORPH,
                                              {engine::Value(big.bid), engine::Value("M30001")});
    ASSERT_TRUE(big.spine_renderer->change_spine);
    EXPECT_EQ(big.spine_renderer->change_spine->res, "M30001");

    engine::Value flyWords = engine::Value::table();
    flyWords.set("max", 3);
    base::Config::set("FlyWord", flyWords);
    auto& words = common::FlyWordMgr::getInstance();
    words.add(engine::Value("弹幕"));
    ASSERT_TRUE(words.isStarted());
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    EXPECT_FALSE(battle.inFight());
    EXPECT_FALSE(words.isStarted());
}

// The quick-use popup that a screen hid for the fight shows again when the fight is over.
TEST_F(RecordedBattleTest, TheQuickUsePopupHiddenDuringTheFightShowsAgainAfterIt) {
    engine::Value row = engine::Value::table();
    row.set("bid", 2001);
    row.set("name", "药");
    row.set("type", 7);
    row.set("fast_use", "1");
    base::Config::get("ItemData").set(2001, row);
    auto& popup = game::ShortcutAlert::getInstance();
    engine::Value offer = engine::Value::table();
    offer.set("bid", 2001);
    offer.set("id", 11);
    popup.show(offer);
    ASSERT_TRUE(popup.isOpen());
    play(kFightData);
    run(0.2);
    popup.hide(false);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    ASSERT_FALSE(battle.inFight());
    ASSERT_TRUE(popup.holder);
    EXPECT_TRUE(popup.holder->isVisible());

    // A popup that is not open stays hidden.
    popup.close();
    play(kFightData);
    run(0.2);
    play(R"([{"send": 20020, "fields": {"result": 2}}])");
    EXPECT_FALSE(popup.holder->isVisible());
}
