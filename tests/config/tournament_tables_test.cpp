/*
 * Checks the gold war, dan war and beast fight lookups mostly at the values where their answer
 * changes, such as the last level of one group and the first of the next. Some checks call the
 * config helpers, others read the same kind of table through Config::get, where rows and columns
 * count from 1. The tests are independent, except that one of them changes the shared time zone
 * and has to put it back before it ends.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "config/beast_fight_tables.h"
#include "config/dan_war_tables.h"
#include "config/gold_war_tables.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"

using base::Config;
using engine::Value;

namespace {

class TournamentTablesTest : public testing_support::ConfigTest {};

TEST_F(TournamentTablesTest, GoldWarGroupsAndRounds) {
    const struct {
        // The pairs fit bands of ten levels from 45: 45 opens group 2, 95 to 104 is group 7, and
        // 105 to 114 is group 8. Levels outside the bands, 0 and 135 here, fall back to group 1
        // and not to an empty result.
        int64_t lev, group;
    } cases[] = {{1, 1}, {44, 1}, {45, 2}, {104, 7}, {105, 8}, {134, 10}, {135, 1}, {0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(config::goldWarGroupOf(c.lev), c.group) << c.lev;

    for (int64_t round = 1; round <= 10; ++round) {
        EXPECT_EQ(config::goldWarSumGold(round), config::goldWarSumOfWinnings(round)) << round;
        EXPECT_EQ(config::goldWarRound(round)["battle_type"].toInt(), round <= 8 ? 1 : 2);
    }
    EXPECT_EQ(config::goldWarSumGold(10), 6000);
    // The total of all ten rounds also stands in the table of rewards to show, so a change to one
    // round's gold has to be carried over there.
    EXPECT_EQ(Config::get("GoldWarStatic")["item_reward_show"][1][2].toInt(), 6000);
    EXPECT_EQ(config::goldWarRoundGold(9), 1200);
    EXPECT_EQ(config::goldWarRound(10)["loss_reward"][1][2].toInt(), 125000);
    // A round past the last gives 0 gold, so a caller needs no range check of its own.
    EXPECT_EQ(config::goldWarRoundGold(11), 0);
    EXPECT_DOUBLE_EQ(Config::get("GoldWarBet")[1]["win_guess_reward"].toNumber(), 1.5);
    EXPECT_EQ(Config::get("GoldWarContent").size(), 3);
    EXPECT_EQ(Config::get("GoldWarContent")[2]["title"].textRef(), "小组赛说明");
}

TEST_F(TournamentTablesTest, GodLeagueGate) {
    EXPECT_FALSE(config::godLeagueIconsAllowed(84, 120));
    EXPECT_FALSE(config::godLeagueIconsAllowed(85, 89));
    // Both limits count as reached: 85 for the first argument and 90 for the second. Neither makes
    // up for the other, as 84 with 120 shows.
    EXPECT_TRUE(config::godLeagueIconsAllowed(85, 90));
    EXPECT_EQ(Config::get("GodUniteContent").size(), 8);
    EXPECT_EQ(Config::get("GodUniteCombatReward")[4]["win_count"].toInt(), 8);
    EXPECT_TRUE(Config::get("GodUniteStatic")["create_assets"].empty());
}

TEST_F(TournamentTablesTest, ContestTiers) {
    const struct {
        int64_t score;
        int64_t lev;  // -1: none
    } cases[] = {{0, 0},          {1049, 0},        {1050, 1},   {1099, 1},
                 {1100, 2},       {11399, 29},      {11400, 30}, {11401, 30},
                 {999999999, 30}, {1000000000, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(config::danTierOfScore(c.score)["lev"].toInt(-1), c.lev) << c.score;
    EXPECT_EQ(config::danTierOfScore(0)["name"].textRef(), "梦幻新手");
    EXPECT_EQ(config::danTierOfScore(11401)["name"].textRef(), "顶级王者1");
    EXPECT_EQ(config::danTierOfScore(1050)["name"].textRef(), "英勇黄铜5");

    // The ranges tile the scores: each starts where the one below ends.
    const Value tiers = Config::get("DanWarAward");
    ASSERT_EQ(tiers.size(), 31);
    for (int64_t i = 2; i <= tiers.size(); ++i) {
        EXPECT_EQ(tiers[i]["score"][1].toInt(), tiers[i - 1]["score"][2].toInt()) << i;
        // Rows count from 1 but "lev" from 0, so row 31 holds level 30.
        EXPECT_EQ(tiers[i]["lev"].toInt(), i - 1);
    }
    EXPECT_EQ(config::danSeasonAward(6)["assets"]["dan_point"].toInt(), 500);
    EXPECT_EQ(config::danSeasonAward(3)["reward"].size(), 5);
    EXPECT_TRUE(config::danSeasonAward(0).isNil());
}

TEST_F(TournamentTablesTest, BeastFightGatesAndAttackCity) {
    EXPECT_FALSE(config::beastFightIconAllowed(false, 200));
    EXPECT_FALSE(config::beastFightIconAllowed(true, 107));
    EXPECT_TRUE(config::beastFightIconAllowed(true, 108));
    EXPECT_TRUE(config::beastFightButtonInScene(35000));
    EXPECT_FALSE(config::beastFightButtonInScene(35001));
    EXPECT_FALSE(config::beastFightButtonInScene(10003));
    EXPECT_EQ(config::beastFightGroup(120)["id"].toInt(), 2);
    EXPECT_TRUE(config::beastFightGroup(107).isNil());
    const Value fog = Config::get("AnimalFightFog");
    EXPECT_EQ(fog[3]["start_time"].toInt(), 900);
    EXPECT_EQ(fog[3]["role_num"].toInt(), 5);
    EXPECT_TRUE(Config::get("AnimalFightEffect").empty());

    // The reward time depends on the zone's clock, so a fixed offset of 0 gives the same answer on
    // every machine.
    services::TimeZone::getInstance().useFixedOffset(0);
    // Monday 2026-12-28 00:00 UTC: the reward comes on Sunday 16:31.
    constexpr int64_t kMonday = 1798416000;
    const int64_t sunday = kMonday + 6 * 86400 + 16 * 3600 + 31 * 60;
    EXPECT_EQ(config::beastFightNextReward(kMonday), sunday);
    // One second past the reward the answer is already a week later.
    EXPECT_EQ(config::beastFightNextReward(sunday + 1), sunday + 7 * 86400);
    // The time zone is a singleton that outlives this test. EXPECT checks don't return early, so
    // this line runs even after one of them has failed.
    services::TimeZone::getInstance().useLocalZone();

    EXPECT_EQ(Config::get("Base")["divide_height"].toInt(), 650);
    EXPECT_NE(Config::get("AttackCityOther")["tips"].textRef().find("40级以上"), std::string::npos);
}

}  // namespace
