// The developer tools' replay plays the last battle again from the frames kept as they came (the
// console's "上场战斗" calls it; its tap is held in the console's tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/fighter_fixture.h"
#include "services/game_net.h"
#include "support/log_capture.h"

namespace {

// One blow each way, single hits, so the numbers are the same in every battle.
constexpr const char* kRound = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
  {"send": 20012, "fields": {"round": 1, "is_quit": 0, "skill_play": [
    {"order": 1, "user_id": 1, "skill_id": 10101, "magic_play": [{"order": 1, "target_id": 2,
      "hit": 1, "hp_max": 1000, "hp": 600, "is_target_die": 0,
      "magic_list": [{"magic_bid": 10101, "change_hp": -400}]}]},
    {"order": 2, "user_id": 2, "skill_id": 30001, "magic_play": [{"order": 1, "target_id": 1,
      "hit": 1, "hp_max": 1000, "hp": 880, "is_target_die": 0,
      "magic_list": [{"magic_bid": 30001, "change_hp": -120}]}]}]}}
])";

class BattleReplayTest : public battle_testing::BattleScriptTest {
  protected:
    static void typeReplay() { services::GameNet::getInstance().replay(); }
    // A fighter's acts from its first move: the fixture records a change of animation per id,
    // and the fighter of that id in the battle before ended standing.
    std::vector<std::string> playedBy(int64_t id) const {
        std::vector<std::string> a = actsOf(id);
        while (!a.empty() && (a.front().empty() || a.front() == "stand"))
            a.erase(a.begin());
        return a;
    }
    void wholeBattle() {
        play(battle_testing::kFightData);
        run(0.2);
        play(kRound);
        run(8);
        play(R"([{"expect": 20014}, {"send": 20020, "fields": {"result": 1}}])");
        run(1.2);
    }
};

TEST_F(BattleReplayTest, TheReplayPlaysTheSameRoundsAgainOnTheBattleScreen) {
    wholeBattle();
    ASSERT_EQ(exits, std::vector<bool>{true});
    const std::vector<std::string> first1 = playedBy(1);
    const std::vector<std::string> first2 = playedBy(2);
    const std::vector<std::string> firstNumbers = numbers;
    ASSERT_FALSE(first1.empty());
    ASSERT_EQ(firstNumbers.size(), 2u);
    acts.clear();
    numbers.clear();

    typeReplay();
    EXPECT_TRUE(battle.inFight());
    run(0.2);
    ASSERT_EQ(battle.all_obj.size(), 3u) << "the same fighters";
    const game::BattleRolePtr own = battle.all_obj.at(1);
    {
        testing_support::LogCapture log;
        typeReplay();  // while it plays
        EXPECT_TRUE(log.contains("a replay is playing"));
    }
    EXPECT_EQ(battle.fighter(1), own.get()) << "the second replay changed nothing";
    run(8.2);
    EXPECT_EQ(playedBy(1), first1);
    EXPECT_EQ(playedBy(2), first2);
    EXPECT_EQ(numbers, firstNumbers);
    EXPECT_EQ(battle.fighter(2)->hp, 600);
    EXPECT_EQ(battle.fighter(1)->hp, 880);
    run(1.5);
    EXPECT_EQ(exits, (std::vector<bool>{true, true})) << "the result came again";
    EXPECT_FALSE(battle.inFight());
}

TEST_F(BattleReplayTest, ARealFightDuringAReplayEndsTheReplayedOneAndPlays) {
    wholeBattle();
    typeReplay();
    run(0.5);
    ASSERT_TRUE(battle.inFight());
    const game::BattleRolePtr replayed = battle.all_obj.at(1);
    play(battle_testing::kFightData);
    EXPECT_EQ(exits.size(), 2u) << "the replayed fight left";
    run(0.2);
    ASSERT_EQ(battle.all_obj.size(), 3u);
    EXPECT_NE(battle.fighter(1), replayed.get()) << "the real fight's fighters";
    play(kRound);
    run(8);
    play(R"([{"expect": 20014}])");
    EXPECT_EQ(battle.fighter(2)->hp, 600);
    EXPECT_EQ(exits.size(), 2u) << "nothing of the replay came after";
}

TEST_F(BattleReplayTest, NoReplayBeforeAnyBattleNorDuringOne) {
    testing_support::LogCapture log;
    typeReplay();
    EXPECT_TRUE(log.contains("no battle to replay"));
    run(1);
    EXPECT_FALSE(battle.inFight());
    EXPECT_FALSE(battle.battle_view());

    wholeBattle();
    play(battle_testing::kFightData);
    run(0.2);
    const game::BattleRolePtr own = battle.all_obj.at(1);
    log.clear();
    typeReplay();
    EXPECT_TRUE(log.contains("a fight is on"));
    run(1);
    EXPECT_EQ(battle.fighter(1), own.get()) << "the fight goes on as it was";
    EXPECT_EQ(battle.rounds().round_num, 1);

    // Its result shows for a second: still the fight's.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    log.clear();
    typeReplay();
    EXPECT_TRUE(log.contains("a fight is on"));
    run(1.2);
    EXPECT_EQ(exits.size(), 2u);
    EXPECT_FALSE(battle.inFight());
}

// Fight data of another fight while one runs is dropped by the battle, and is no part of the
// fight kept for the replay: the replay plays the fight as it began.
TEST_F(BattleReplayTest, FightDataDroppedDuringAFightIsNoPartOfItsReplay) {
    play(battle_testing::kFightData);
    run(0.2);
    std::string other = battle_testing::kFightData;
    other.replace(other.find(R"({"id": 3,)"), 0,
                  R"({"id": 5, "rid": 30001, "srv_id": "mon", "name": "丙", "pos": 3, "group": 1,)"
                  R"( "hp_max": 300, "hp": 300}, )");
    play(other);
    ASSERT_EQ(battle.all_obj.size(), 3u) << "the running fight goes on";
    play(kRound);
    run(8);
    play(R"([{"expect": 20014}, {"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    ASSERT_EQ(exits, std::vector<bool>{true});

    typeReplay();
    run(0.2);
    EXPECT_EQ(battle.all_obj.size(), 3u) << "the replayed fight's own fighters";
    EXPECT_FALSE(battle.all_obj.contains(5));
    run(8.2);
    EXPECT_EQ(battle.fighter(2)->hp, 600);
    EXPECT_EQ(battle.fighter(1)->hp, 880);
    run(1.5);
    EXPECT_EQ(exits, (std::vector<bool>{true, true}));
}

}  // namespace
