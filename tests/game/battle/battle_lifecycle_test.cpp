/*
 * Plays whole fights through scripted messages and checks how a battle starts, ends and leaves the
 * shared Battle for the next one. SetUp logs a role in and binds four scene and screen events,
 * whose names and arguments are gathered as text in fired. A test empties that list with take(),
 * so a comparison covers what happened since the last take() and also checks the order. Endings
 * differ by cause: a result of 0 or 1 waits one second, which the tests pass with step(), while a
 * result of 2, a relink or a lost connection ends the fight at once.
 */
#include "game/battle/battle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global_constants.h"
#include "engine/core/director.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "game/login/denglu_mgr.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::Battle;

// The rid 7 and srv_id "s1_3" given here return on fighter 1 of kFight, and that makes it the
// player's own fighter. Change them in both scripts and in loginRole together.
constexpr const char* kLogin = R"([
  {"expect": 10102},
  {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}},
  {"expect": 10301},
  {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30}}
])";

// Fight data with the own role (fighter 1, side 0) against a monster; the fighters are on
// screen and ready a frame later.
constexpr const char* kFight = R"([
  {"send": 20010, "fields": {"round": 1, "order_list": [{"id": 1}, {"id": 2}],
    "fighter_info_list": [
      {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 5, "group": 0,
       "hp_max": 100, "hp": 100, "is_auto": 1},
      {"id": 2, "srv_id": "mon", "name": "妖", "pos": 5, "group": 1, "hp_max": 0, "hp": 0}]}},
  {"wait": 0.1}
])";

class BattleLifecycleTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        // The role is chosen before the script is played, because the script opens by waiting for
        // the client's 10102.
        game::DengluMgr::getInstance().loginRole(7, "s1_3");
        play(kLogin);
        for (const char* e : {game::SceneEvent::ENTER_FIGHT, game::SceneEvent::EXIT_FIGHT,
                              game::MainContants::SHOW_UI, game::EventId::BATTLE_FINISH_UI_CLOSE}) {
            const std::string name = e;
            services::GlobalEvent::getInstance().Bind(
                e, [this, name](const services::EventArgs& a) {
                    // Keeps what follows the first dot of the event name. Without a dot find()
                    // gives npos, and npos + 1 wraps to 0, so the whole name is kept.
                    std::string line = name.substr(name.find('.') + 1);
                    // Nil arguments are written out as "nil", so a list such as "EXIT_FIGHT true
                    // nil" also fixes how many arguments were passed.
                    for (const Value& v : a)
                        line += " " + (v.isNil()    ? std::string("nil")
                                       : v.isBool() ? std::string(v.toBool() ? "true" : "false")
                                                    : v.toText());
                    fired.push_back(line);
                });
        }
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // Swapping with an empty list hands the events over and leaves fired empty for the next
        // stretch.
        out.swap(fired);
        return out;
    }
    // Counts from the start of the test, SetUp's login included, so expected totals grow with the
    // fights: a test with two ended fights expects 20021 twice.
    size_t sent(uint16_t number) {
        drain();
        size_t n = 0;
        for (const auto& f : peer.received())
            n += f.number == number;
        return n;
    }
    using Fired = std::vector<std::string>;
    std::vector<std::string> fired;
    Battle& battle = Battle::getInstance();
};

TEST_F(BattleLifecycleTest, AnOwnWonFightEndsOneSecondAfterItsResult) {
    EXPECT_FALSE(battle.inFight());
    play(kFight);
    EXPECT_EQ(take(), (Fired{"SHOW_UI false", "ENTER_FIGHT"}));
    EXPECT_TRUE(battle.inFight());
    EXPECT_TRUE(game::SceneModel::getInstance().getIsOnFight());
    EXPECT_EQ(battle.group, 0);
    ASSERT_TRUE(battle.fighter(1));
    EXPECT_TRUE(battle.fighter(1)->is_main_role) << "side 0 is a side like any other";
    EXPECT_EQ(battle.battle_role_id, 1);
    EXPECT_TRUE(battle.is_auto);
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [{"user_id": 2, "skill_id": 0}]}},
             {"expect": 20014},
             {"send": 20020, "fields": {"result": 1}}])");
    EXPECT_TRUE(battle.isFinish());
    EXPECT_TRUE(battle.show_finish_ui);
    // The result sets the finish flags at once, but the fight itself is not closed until the pause
    // is over.
    EXPECT_TRUE(battle.inFight()) << "the screen stays up for the pause";
    // The steps of 0.9 and 0.2 enclose the one-second pause: nothing has fired at 0.9, and the
    // three events are there at 1.1.
    step(0.9);
    EXPECT_EQ(take(), Fired{});
    step(0.2);
    // The first argument of EXIT_FIGHT tells whether the fight was won. The second is nil for an
    // own fight and true for a watched one.
    EXPECT_EQ(take(),
              (Fired{"EXIT_FIGHT true nil", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
    EXPECT_FALSE(battle.inFight());
    EXPECT_FALSE(game::SceneModel::getInstance().getIsOnFight());
    EXPECT_EQ(sent(20021), 1u);
    battle.clear();
    EXPECT_EQ(sent(20021), 1u) << "a second clear sends nothing";
}

// A fighter's skills load a second apart on one waiting call, whatever their count.
TEST_F(BattleLifecycleTest, AFightersSkillsLoadOnOneWaitingCall) {
    std::string skills;
    for (int i = 1; i <= 40; ++i)
        skills += std::string(i > 1 ? "," : "") + R"({"bid": )" + std::to_string(100 + i) + "}";
    const auto& scheduler = engine::Director::getInstance().getScheduler();
    // Taken before the fight data, so the bounds below measure what the fight added and not what
    // the services had already scheduled.
    const size_t before = scheduler.entryCount();
    play(R"([{"send": 20010, "fields": {"round": 1, "order_list": [{"id": 1}, {"id": 2}],
      "fighter_info_list": [
        {"id": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "pos": 5, "group": 0,
         "hp_max": 100, "hp": 100, "is_auto": 1, "skills": [)" +
         skills + R"(]},
        {"id": 2, "srv_id": "mon", "name": "妖", "pos": 5, "group": 1, "hp_max": 0, "hp": 0,
         "skills": [)" +
         skills + R"(]}]}},
      {"wait": 0.1}])");
    // Two fighters with 40 skills each make 80 loads. One entry per skill would break the bound of
    // 20, while one waiting call per fighter leaves room for the fight's other timers.
    EXPECT_LT(scheduler.entryCount(), before + 20) << "not a call per skill";
    play(R"([{"send": 20020, "fields": {"result": 2}}, {"wait": 1.5}])");
    // Loads are a second apart, so waiting longer than that gives a pending call time to come up
    // once more and find the fight over.
    step(1.1);
    EXPECT_LE(scheduler.entryCount(), before + 2) << "the chains end with the fight";
}

TEST_F(BattleLifecycleTest, ALeftFightAndARelinkEndAtOnceWithoutAWin) {
    play(kFight);
    take();
    play(R"([{"send": 20020, "fields": {"result": 2}}])");
    // No step() comes before this check: a result of 2 skips the pause, and its events are there
    // as soon as the message is handled.
    EXPECT_EQ(take(),
              (Fired{"EXIT_FIGHT false nil", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));

    // The server logs the client in again on the same connection: a relink.
    play(kFight);
    take();
    relogin();
    EXPECT_EQ(take(),
              (Fired{"EXIT_FIGHT false nil", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
    relogin();
    EXPECT_EQ(take(), Fired{}) << "a relink outside a battle changes nothing";
    // The two ended fights sent one 20021 each, and the relink outside a battle added none.
    EXPECT_EQ(sent(20021), 2u);
}

// In the test mode the battle also runs faster; a fight that a lost connection or a relink
// ends must hand the world back its own pace, as a result does.
TEST_F(BattleLifecycleTest, AFightEndedByALostConnectionOrARelinkRestoresTheWorldsPace) {
    auto& consts = common::GlobalConstants::getInstance();
    // Puts the flag down whenever the test is left, also when an ASSERT returns early; the
    // constants are shared, so the flag would otherwise stay set for later tests.
    struct Restore {
        bool& flag;
        ~Restore() { flag = false; }
    } restore{consts.IS_IN_TEST};
    consts.IS_IN_TEST = true;
    auto& director = engine::Director::getInstance();
    // False drops the connection and true logs in again. The second pass starts a new fight after
    // the first was cut off, so it also shows that the battle's pace can be set again after being
    // handed back.
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relink" : "lost connection");
        play(kFight);
        ASSERT_TRUE(battle.is_start);
        EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
        EXPECT_DOUBLE_EQ(director.getScheduler().getTimeScale(), consts.IN_TEST_RATE);
        take();
        reconnect(relogin);
        EXPECT_EQ(take(),
                  (Fired{"EXIT_FIGHT false nil", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
        EXPECT_FALSE(battle.inFight());
        // Two settings have to return: the frame interval goes from 1/60 to 1/45 of a second, and
        // the scheduler's time scale goes from IN_TEST_RATE back to 1.
        EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60 / 0.75);
        EXPECT_DOUBLE_EQ(director.getScheduler().getTimeScale(), 1);
    }
}

TEST_F(BattleLifecycleTest, WatchedAndReplayedFightsEndAsWatchedNotAsTheOwnDefeat) {
    // 20016 accepts a watch and 20025 a replay. Both must end alike, with true as the second
    // argument of EXIT_FIGHT, although the result of 0 would be a defeat in an own fight.
    for (const char* answer : {R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])",
                               R"([{"send": 20025, "fields": {"code": 1, "msg": ""}}])"}) {
        play(answer);
        play(kFight);
        take();
        play(R"([{"send": 20020, "fields": {"result": 0}}])");
        step(1.1);
        EXPECT_EQ(take(),
                  (Fired{"EXIT_FIGHT false true", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
        // The flag has to be down again before the next pass, or the fight after it would be taken
        // for a watched one.
        EXPECT_FALSE(battle.is_watch);
    }
    // Leaving a watch (20017) ends it the same way.
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    play(kFight);
    take();
    play(R"([{"send": 20017, "fields": {"code": 1, "msg": ""}}])");
    // Leaving also goes through the one-second pause, so the events are read after 1.1 seconds.
    step(1.1);
    EXPECT_EQ(take(),
              (Fired{"EXIT_FIGHT false true", "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
    // The next own fight is not watched.
    play(kFight);
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    step(1.1);
    // There was no take() after the fight began, so its two opening events stand in front of the
    // three closing ones.
    EXPECT_EQ(take(), (Fired{"SHOW_UI false", "ENTER_FIGHT", "EXIT_FIGHT false nil", "SHOW_UI true",
                             "BATTLE_FINISH_UI_CLOSE true"}));
}

// The server forgets a watch or a replay it accepted when the client links again; the flags
// must not make the player's next own fight a watched one. The first round comes before any
// battle, the second after one.
TEST_F(BattleLifecycleTest, AWatchAcceptedBeforeARelinkLeavesTheNextOwnFightUnwatched) {
    for (const char* answer : {R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])",
                               R"([{"send": 20025, "fields": {"code": 1, "msg": ""}}])"}) {
        SCOPED_TRACE(answer);
        play(answer);
        ASSERT_TRUE(battle.is_watch);
        reconnect(true);
        EXPECT_FALSE(battle.is_watch || battle.is_replay);
        // Drops whatever the relink itself fired, so that the list below begins with the new
        // fight.
        take();
        play(kFight);
        EXPECT_FALSE(battle.is_watch);
        play(R"([{"send": 20020, "fields": {"result": 0}}])");
        step(1.1);
        // The nil after "EXIT_FIGHT false" is the point of the test: a flag that survived the
        // relink would turn it into true.
        EXPECT_EQ(take(), (Fired{"SHOW_UI false", "ENTER_FIGHT", "EXIT_FIGHT false nil",
                                 "SHOW_UI true", "BATTLE_FINISH_UI_CLOSE true"}));
    }
}

// The id the player had in its own battle belongs to someone else in a watched one.
TEST_F(BattleLifecycleTest, AWatchedBattlePutsTheSidesApartAndHasNoOwnFighter) {
    play(kFight);
    // The result of 2 ends the own fight without a pause, so the watch can follow in the same
    // script. The watched fighter 1 reuses the id that was the player's, with another rid and
    // srv_id.
    play(R"([{"send": 20020, "fields": {"result": 2}},
             {"send": 20016, "fields": {"code": 1, "msg": ""}},
             {"send": 20010, "fields": {"round": 1, "fighter_info_list": [
               {"id": 1, "rid": 50, "srv_id": "s2_1", "name": "乙", "pos": 5, "group": 0,
                "hp_max": 100, "hp": 100, "is_auto": 1},
               {"id": 2, "rid": 60, "srv_id": "s2_1", "name": "丙", "pos": 5, "group": 1,
                "hp_max": 100, "hp": 100}]}},
             {"send": 20008, "fields": {"id": 1, "flag": 1}}])");
    ASSERT_TRUE(battle.is_watch);
    ASSERT_TRUE(battle.fighter(1) && battle.fighter(2));
    // The player has no side here, so the sides are told apart by group: group 0 becomes TYPE_ROLE
    // and group 1 TYPE_ENEMY.
    EXPECT_EQ(battle.fighter(1)->obj_type, game::BattleConf::TYPE_ROLE);
    EXPECT_EQ(battle.fighter(2)->obj_type, game::BattleConf::TYPE_ENEMY);
    EXPECT_FALSE(battle.fighter(1)->is_main_role);
    EXPECT_FALSE(battle.is_auto) << "another player's automatic play is not the player's";
}

TEST_F(BattleLifecycleTest, EarlyRoundPlaysAreHeldAndEarlyRoundStartsDropped) {
    play(R"([{"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
             {"send": 20012, "fields": {"round": 1, "skill_play": [{"user_id": 2, "skill_id": 0}]}}])");
    // Nothing is acknowledged yet. The round play waits in not_ready_data, and its 20014 goes out
    // when the fight data has come and the round has been played.
    EXPECT_EQ(sent(20014), 0u);
    EXPECT_EQ(battle.rounds().not_ready_data.size(), 1u);
    play(kFight);
    EXPECT_EQ(sent(20014), 1u) << "the held round is played at the start";
    EXPECT_TRUE(battle.rounds().not_ready_data.empty());
}

// Rounds with no fight to play them in do not pile up: a round sent again replaces its first
// copy, and past the bound the oldest goes.
TEST_F(BattleLifecycleTest, EarlyRoundPlaysAreHeldOncePerRoundAndBounded) {
    const auto early = [this](int round, int skill) {
        play(R"([{"send": 20012, "fields": {"round": )" + std::to_string(round) +
             R"(, "skill_play": [{"user_id": 2, "skill_id": )" + std::to_string(skill) + "}]}}]");
    };
    early(1, 10);
    early(1, 11);
    // A reference, so the checks after further messages see the list as it is then.
    const auto& held = battle.rounds().not_ready_data;
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held.front()["skill_play"][1]["skill_id"].toInt(), 11) << "the newer copy is kept";
    testing_support::LogCapture log;
    const auto most = static_cast<int>(game::RoundData::kMaxWaitingRounds);
    // Round 1 is already held, so most + 2 different rounds arrive in all, two more than fit.
    // Rounds 1 and 2 are pushed out, which leaves round 3 in front and most + 2 at the back.
    for (int round = 2; round <= most + 2; ++round)
        early(round, 0);
    ASSERT_EQ(held.size(), game::RoundData::kMaxWaitingRounds);
    EXPECT_EQ(held.front()["round"].toInt(), 3);
    EXPECT_EQ(held.back()["round"].toInt(), most + 2);
    EXPECT_TRUE(log.contains("rounds came before the fight started"));
}

TEST_F(BattleLifecycleTest, FightDataDuringTheEndingPauseTakesTheOldScreenDownSilently) {
    play(kFight);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    take();
    // This arrives during the one-second pause, while the won fight is still on screen and its
    // exit timer is running.
    play(kFight);
    EXPECT_EQ(take(), (Fired{"SHOW_UI false", "ENTER_FIGHT"})) << "no exit events for the old one";
    // The old fight is still closed towards the server with its 20021, even though no events are
    // fired for it.
    EXPECT_EQ(sent(20021), 1u);
    EXPECT_TRUE(battle.inFight());
    // Goes past the second the old timer had been waiting for; had it survived, it would have
    // closed the new fight.
    step(1.5);
    EXPECT_TRUE(battle.inFight()) << "the old exit timer is gone";
}

TEST_F(BattleLifecycleTest, TheWatchdogForcesTheNextPlayAfterTenStalledTicks) {
    play(kFight);
    play(R"([{"send": 20013, "fields": {"round": 2, "round_wave": 2, "time": 15}}])");
    auto& rounds = battle.rounds();
    // Builds a stall by hand: a play marked as running that nothing will end, with one more round
    // queued behind it. The queue must stay unchanged from tick to tick, as any progress would
    // start the count again.
    rounds.playing = 1;  // a chain that never ends
    rounds.round_data.push_back(Value::table());
    rounds.need_playend = 2;
    step(1.0);  // the first tick remembers the queue
    // With the tick that noted the queue this makes ten, nine of them stalled, and the queue is
    // still untouched. The tenth stalled tick is the step after the check.
    for (int tick = 0; tick < 9; ++tick)
        step(1.0);
    EXPECT_EQ(rounds.round_data.size(), 1u);
    step(1.0);
    EXPECT_TRUE(rounds.round_data.empty()) << "forced on the tenth tick without progress";
    EXPECT_EQ(sent(20014), 1u);
    EXPECT_EQ(battle.check_error_time, 7);
}

// Summons join the field only while it has a place: plays that bring hundreds of new fighters
// (here overtaken while the fighters still load) leave at most the fight's 30 living on it.
TEST_F(BattleLifecycleTest, SummonsBeyondTheFightsPlacesAreRefused) {
    // Writes count monster entries with consecutive ids from first. The position is id % 9 + 1, so
    // it stays within 1 to 9 and repeats: id 100 gets 2, and so does id 109.
    const auto summons = [](int64_t first, int64_t count) {
        std::string out;
        for (int64_t id = first; id < first + count; ++id)
            out += std::string(id > first ? ", " : "") + R"({"id": )" + std::to_string(id) +
                   R"(, "srv_id": "mon", "name": "援", "pos": )" + std::to_string(id % 9 + 1) +
                   R"(, "group": 1, "hp_max": 10, "hp": 10})";
        return out;
    };
    // A round is two messages under one number, the start (20013) and then its plays (20012). The
    // result has no enclosing brackets, so the caller can join rounds into a longer script.
    const auto round = [](int64_t no, const std::string& plays, const std::string& brought) {
        const std::string n = std::to_string(no);
        return R"({"send": 20013, "fields": {"round": )" + n + R"(, "round_wave": )" + n +
               R"(, "time": 15, "summon_play": [)" + brought +
               R"(]}}, {"send": 20012, "fields": {"round": )" + n + R"(, "skill_play": [)" + plays +
               "]}}";
    };
    const auto living = [&] {
        int64_t n = 0;
        for (const auto& [id, f] : battle.all_obj)
            n += f->is_die ? 0 : 1;
        return n;
    };
    std::string plays;
    for (int64_t p = 0; p < 10; ++p)
        plays += std::string(p > 0 ? ", " : "") + R"({"order": )" + std::to_string(p + 1) +
                 R"(, "user_id": 2, "skill_id": 0, "summon_play": [)" + summons(100 + 30 * p, 30) +
                 "]}";
    std::string script = kFight;
    // Cuts kFight off from its closing wait, so that the rounds follow the fight data directly
    // while the fighters are still loading. The comma before the wait stays, but the closing
    // bracket goes with it and is added again at the end.
    script.replace(script.find(R"({"wait")"), std::string::npos,
                   round(1, plays, "") + ", " +
                       round(2, R"({"order": 1, "user_id": 2, "skill_id": 0})", "") + "]");
    play(script);
    step(1.0);
    EXPECT_EQ(living(), game::BattleConf::MAX_FIGHTERS);
    // Together with the count of the living this shows that refused summons are not kept in the
    // table as dead entries either. The two fighters of the fight itself are among the 30.
    EXPECT_EQ(battle.all_obj.size(), static_cast<size_t>(game::BattleConf::MAX_FIGHTERS));
    ASSERT_TRUE(battle.getScene());
    size_t nodes = 0;
    // Walks the scene with its own stack instead of recursion and counts hidden nodes too. The raw
    // pointers hold because nothing steps the battle during the walk, so the tree keeps its nodes.
    std::vector<engine::Node*> open{battle.getScene().get()};
    while (!open.empty()) {
        engine::Node* n = open.back();
        open.pop_back();
        ++nodes;
        for (const auto& c : n->getChildren())
            open.push_back(c.get());
    }
    // Allows 40 nodes for each of the 30 places, 1200 altogether, with the scene's own nodes
    // included.
    EXPECT_LT(nodes, 30u * 40u) << "the screen holds the placed fighters only";
}

}  // namespace
