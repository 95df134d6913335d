/*
 * Checks the arena readers against the shipped tables: rank rewards, prices, texts and the
 * first-entry reward. Some tests write into a table obtained from Config::get and then call a
 * reader, which sees the change because both work on the same table. Where data is missing, a
 * reader answers with nil, nullopt, zero or a text built from zeros, and the last test pins down
 * which.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/lazy_loader.h"
#include "config/arena_tables.h"
#include "support/config_fixture.h"

using base::Config;
using engine::Value;

namespace {

class ArenaTablesTest : public testing_support::ConfigTest {
  protected:
    static Value range(int64_t first, int64_t last, int64_t cent) {
        const Value r = Value::table();
        r.set("start_index", first);
        r.set("end_index", last);
        r.set("cent", cent);
        return r;
    }
    // A rank without a reward gives nil, which turns into -1 here, so -1 in the cases below means
    // that no row was found.
    static int64_t cent(int64_t rank, int64_t worldLev) {
        return config::arenaAwardByRank(rank, worldLev)["cent"].toInt(-1);
    }
};

TEST_F(ArenaTablesTest, DailyRewardOfBand35) {
    // The range edges matter most: rank 10 gets 160 and rank 11 gets 145, rank 75 gets 90 and rank
    // 76 gets 80. Ranks 0 and 10001 and world levels below 35 find nothing.
    const struct {
        int64_t rank, worldLev, cent;
    } cases[] = {{1, 35, 220},    {2, 35, 200}, {3, 35, 180},   {10, 35, 160},   {11, 80, 145},
                 {75, 35, 90},    {76, 35, 80}, {1000, 35, 40}, {2000, 140, 30}, {10000, 35, 30},
                 {10001, 36, -1}, {0, 35, -1},  {1, 34, -1},    {1, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(cent(c.rank, c.worldLev), c.cent) << c.rank << " at " << c.worldLev;
    EXPECT_EQ(Config::get("ArenaWorldLev").size(), 22);
    EXPECT_EQ(Config::get("ArenaWorldLev")[22].toInt(), 35);
}

TEST_F(ArenaTablesTest, HighestBandNotAboveTheWorldLevelDecides) {
    const Value awards = Config::get("ArenaAward");
    // Level 137 takes the row of 135 because 140 lies above it, while level 140 already takes its
    // own.
    awards.set(135, Value::array({range(1, 100, 500)}));
    awards.set(140, Value::array({range(1, 100, 600)}));
    EXPECT_EQ(cent(5, 137), 500);
    EXPECT_EQ(cent(5, 140), 600);
    EXPECT_EQ(cent(5, 200), 600);
    // A band that does not hold the rank passes the search on to the bands below.
    EXPECT_EQ(cent(101, 137), 70);
}

TEST_F(ArenaTablesTest, Prices) {
    for (int64_t bought = 0; bought < 10; ++bought)
        EXPECT_EQ(config::arenaBuyTimesCost(bought), 10 * (bought + 1));
    EXPECT_EQ(config::arenaBuyTimesCost(9), 100);
    // The tenth purchase costs 100 and an eleventh has no price. A negative count is priced like
    // zero.
    EXPECT_EQ(config::arenaBuyTimesCost(10), std::nullopt);
    EXPECT_EQ(config::arenaBuyTimesCost(INT64_MAX), std::nullopt);
    EXPECT_EQ(config::arenaBuyTimesCost(-1), 10);

    // Each started minute costs one gold, so 61 seconds cost 2. INT64_MAX leaves a remainder of 7,
    // hence the + 1; adding 59 before dividing would overflow there.
    const struct {
        int64_t seconds, gold;
    } cooldowns[] = {{0, 0},  {-5, 0},    {1, 1},     {60, 1},
                     {61, 2}, {1800, 30}, {1801, 31}, {INT64_MAX, INT64_MAX / 60 + 1}};
    for (const auto& c : cooldowns)
        EXPECT_EQ(config::arenaCdTimeCost(c.seconds), c.gold) << c.seconds;
}

TEST_F(ArenaTablesTest, Texts) {
    EXPECT_EQ(config::arenaRewardTimeText(), "22:00");
    // The minute is padded to two digits, the hour is not.
    Config::get("ArenaStatic")["rank_reward_time"].set("val", Value::array({Value(9), Value(5)}));
    EXPECT_EQ(config::arenaRewardTimeText(), "9:05");
    EXPECT_EQ(config::arenaBoxLabel(1), "第1名");
    EXPECT_EQ(config::arenaBoxLabel(3), "前3名");
    EXPECT_EQ(Config::get("ArenaMsg")["ruweiNums"].size(), 5);

    // The # at the end of the name must not reach the text.
    EXPECT_EQ(
        config::arenaReportText(4, "刚刚", "Ann#", 57),
        "<div>[刚刚] <div fontcolor=#00ff00>Ann</div>对您发起了挑战,您被打败了,排名降至第57名</"
        "div>!");
    // Arguments that look like placeholders come out unchanged, so text already filled in must not
    // be searched again.
    EXPECT_EQ(
        config::arenaReportText(1, "{1}", "{2}", 3),
        "<div>[{1}] 您对<div fontcolor=#00ff00>{2}</div>发起了挑战,您胜利了,升至第3名!</div>");
    EXPECT_NE(config::arenaReportTemplate(2).find("您战败了"), std::string::npos);
    EXPECT_NE(config::arenaReportTemplate(3).find("被您打败了"), std::string::npos);
    EXPECT_EQ(config::arenaReportTemplate(5), "");
    EXPECT_EQ(config::arenaTitleOfRank(1), 10700);
    EXPECT_EQ(config::arenaTitleOfRank(3), 10702);
    EXPECT_EQ(config::arenaTitleOfRank(4), 0);
    EXPECT_EQ(Config::get("ArenaContent").size(), 8);
    EXPECT_EQ(Config::get("ArenaMsg")["talk"]["selectCD"].toInt(), 30);
}

TEST_F(ArenaTablesTest, FirstEntryRewardOffered) {
    // Entries marked 2 are passed over, which is why 400 is offered here; marks 0 and 1 both leave
    // an entry on offer.
    EXPECT_EQ(config::arenaRangeAwardOffered({{1000, 2}, {400, 1}})["index"].toInt(), 400);
    EXPECT_EQ(config::arenaRangeAwardOffered({{1000, 2}, {400, 1}})["assets"]["arena_cent"].toInt(),
              100);
    EXPECT_EQ(config::arenaRangeAwardOffered({{1000, 0}})["index"].toInt(), 1000);
    EXPECT_TRUE(
        config::arenaRangeAwardOffered({{1000, 2}, {400, 2}, {200, 2}, {100, 2}, {50, 2}, {20, 2}})
            .isNil());
    EXPECT_TRUE(config::arenaRangeAwardOffered({}).isNil());
}

TEST_F(ArenaTablesTest, MissingTablesGiveNothing) {
    patch("config/config_arena_data", "{}");
    EXPECT_TRUE(config::arenaAwardByRank(1, 100).isNil());
    EXPECT_EQ(config::arenaBuyTimesCost(0), std::nullopt);
    EXPECT_EQ(config::arenaCdTimeCost(100), 0);
    EXPECT_EQ(config::arenaRewardTimeText(), "0:00");
}

}  // namespace
