/*
 * Checks the guild's mission, skill, prayer, tree and war tables in three ways: exact values,
 * formulas worked out again in the test, and links between neighbouring rows. The war day and war
 * state functions take Unix seconds and read them in the client's time zone, so the tests that
 * call them first fix an offset. Lookups are also tried just outside their range, where they must
 * give nil.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/lazy_loader.h"
#include "config/guild_growth_tables.h"
#include "config/guild_mission_tables.h"
#include "config/guild_war_tables.h"
#include "services/time_zone.h"
#include "support/config_fixture.h"

using base::Config;
using engine::Value;

namespace {

// 2026-12-28 00:00 UTC is a Monday.
constexpr int64_t kMonday = 1798416000;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

class GuildGrowthTablesTest : public testing_support::ConfigTest {
  protected:
    // TimeZone is a singleton, so an offset fixed by one test would carry over into the next.
    // googletest runs TearDown even after a failed ASSERT, which a reset at the end of a test body
    // would miss.
    void TearDown() override {
        services::TimeZone::getInstance().useLocalZone();
        ConfigTest::TearDown();
    }
};

TEST_F(GuildGrowthTablesTest, MissionRewardsFollowTheirRules) {
    for (int64_t lev = 1; lev <= 20; ++lev) {
        const Value row = config::guildPublicMission(lev);
        EXPECT_EQ(row["assets"].toInt(), 1000 * lev);
        EXPECT_EQ(row["contrib"].toInt(), 100 * lev);
        EXPECT_EQ(row["wage"].toInt(), 400000 + 100000 * lev);
        EXPECT_EQ(row["gift"][1][1].toInt(), 30015);
    }
    EXPECT_EQ(config::guildPublicMission(1)["wage"].toInt(), 500000);
    EXPECT_EQ(config::guildPublicMission(20)["wage"].toInt(), 2400000);
    EXPECT_TRUE(config::guildPublicMission(21).isNil());

    const struct {
        int64_t lev, grade, reward;  // reward -1: no row
    } trials[] = {{1, 1, 1000},    {10, 5, 1000}, {11, 3, 2000}, {55, 2, 6000},
                  {100, 5, 10000}, {101, 1, -1},  {50, 0, -1},   {50, 6, -1}};
    // The reward is 1000 for every ten levels begun: level 10 gives 1000, level 11 gives 2000,
    // level 55 gives 6000. Grade does not change it in these cases. The fallback of -1 marks a
    // missing row, which a fallback of 0 would not tell from a reward of 0.
    for (const auto& t : trials) {
        const Value row = config::guildTrialMission(t.lev, t.grade);
        EXPECT_EQ(row["coin"].toInt(-1), t.reward) << t.lev << "/" << t.grade;
        if (t.reward > 0) {
            EXPECT_EQ(row["exp"].toInt(), row["contrib"].toInt());
        }
    }
    // Ten level bands times five grades.
    EXPECT_EQ(Config::get("Guild_trial_mission").size(), 50);

    int64_t weights = 0;
    for (int64_t i = 1; i <= 5; ++i)
        weights += Config::get("Guild_refresh_rate")[i]["rate"].toInt();
    // The five rates are shares of 1000, so raising one means lowering another.
    EXPECT_EQ(weights, 1000);

    EXPECT_EQ(config::guildMissionNewCfg(1001)["task"][1][1].textRef(), "flower");
    EXPECT_TRUE(config::guildMissionNewCfg(1002).isNil());
    // zijin: 8000, then each level the previous times 1.05 to the nearest 100.
    int64_t previous = 0;
    for (int64_t id = 10101; id <= 10115; ++id) {
        const int64_t zijin = config::guildTask(id)["zijin"].toInt();
        // Integer arithmetic rounds to the nearest 100: 8400 * 105 + 5000 is 887000, which divides
        // to 88 and gives 8800. Each step starts from the rounded value before it, so the end
        // differs from a direct power: 8000 times 1.05 to the 14th is about 15839, while the chain
        // reaches 15900.
        EXPECT_EQ(zijin, id == 10101 ? 8000 : (previous * 105 + 5000) / 10000 * 100) << id;
        EXPECT_EQ(config::guildTask(id)["guild_lev"].toInt(), id - 10100);
        previous = zijin;
    }
    EXPECT_EQ(previous, 15900);
    EXPECT_TRUE(config::guildTask(10116).isNil());
    EXPECT_EQ(config::guildTaskPositionValue(3), 25);
    EXPECT_EQ(config::guildTaskPositionValue(8), 0);
    EXPECT_EQ(config::guildTaskPositionValue(9), 0);
    EXPECT_EQ(Config::get("GuildTaskReward")[5]["coupon"].toInt(), 1800);
    EXPECT_EQ(Config::get("GuildMissionNewStarReward")[4][5][3][2].toInt(), 12);
}

TEST_F(GuildGrowthTablesTest, SkillsPrayerAndTree) {
    // Level 0 is a real row with a cost of 0. Without the -1 fallback a missing row could pass for
    // it.
    EXPECT_EQ(config::guildSkillLevel(1, 0)["cost"].toInt(-1), 0);
    EXPECT_EQ(config::guildSkillLevel(1, 4)["attrs"][1][2].toInt(), 250);
    EXPECT_EQ(config::guildSkillLevel(1, 9)["cost"].toInt(), 190);
    EXPECT_TRUE(config::guildSkillLevel(1, 10).isNil());
    EXPECT_TRUE(config::guildSkillLevel(2, 0).isNil());

    // The key is the present cap. Integer division lets two keys share a guild level: 0 and 1 need
    // level 1, 13 needs level 7, 19 needs level 10.
    for (int64_t key = 0; key < 20; ++key) {
        EXPECT_EQ(config::guildSkillCapRaise(key)["next_lev"].toInt(), key + 1);
        EXPECT_EQ(config::guildSkillCapRaise(key)["guild_lev"].toInt(), key / 2 + 1);
        EXPECT_TRUE(config::guildSkillCapCanRise(key));
    }
    EXPECT_EQ(config::guildSkillCapRaise(13)["cost"].toInt(), 588000);
    // Key 20 still has a row but cannot rise, so the presence of a row does not mean a raise is
    // possible. Its guild_lev of 20 also leaves the formula, which would give 11.
    EXPECT_FALSE(config::guildSkillCapCanRise(20));
    EXPECT_EQ(config::guildSkillCapRaise(20)["guild_lev"].toInt(), 20);
    EXPECT_TRUE(config::guildSkillCapRaise(21).isNil());

    EXPECT_EQ(config::guildPrayer(3)["cost"]["gold"].toInt(), 200);
    EXPECT_TRUE(config::guildPrayer(4).isNil());
    EXPECT_EQ(config::guildTreeLevel(0)["npc_bid"].toInt(), 80000);
    EXPECT_EQ(config::guildTreeLevel(5)["ui_source"].textRef(), "N50084");
    EXPECT_TRUE(config::guildTreeLevel(6).isNil());
    EXPECT_EQ(config::guildTreeConstant("strengthen_cost").toInt(), 100);
    EXPECT_TRUE(config::guildTreeConstant("nothing").isNil());
    EXPECT_EQ(Config::get("GuildLuckyRate")[4]["welfare_rate"].toInt(), 40);
    EXPECT_EQ(Config::get("WorshipType")[1]["use"].toInt(), 1);
}

TEST_F(GuildGrowthTablesTest, MatchWarSettingsAndRewards) {
    EXPECT_EQ(config::guildWarSetting("guild_member_lev").toInt(), 45);
    // The match war's time settings are lists of pairs and of clock times; the league war's
    // copies of the same names are plain pairs.
    const struct {
        const char* name;
        std::vector<int64_t> first;
    } lists[] = {{"ready_time", {19, 45, 0}},
                 {"battle_wait_time", {5, 10}},
                 {"wait_time_add1", {5, 10}},
                 {"wait_time_add2", {10, 20}}};
    for (const auto& l : lists) {
        const Value setting = config::guildWarSetting(l.name);
        // A plain pair such as {5, 10} has size 2 and fails here, so the check tells a list
        // holding one pair from the pair itself.
        ASSERT_EQ(setting.size(), 1) << l.name;
        ASSERT_EQ(setting[1].size(), static_cast<int64_t>(l.first.size())) << l.name;
        // The vector counts from 0 and the script table from 1, hence i + 1.
        for (size_t i = 0; i < l.first.size(); ++i)
            EXPECT_EQ(setting[1][static_cast<int64_t>(i + 1)].toInt(), l.first[i]) << l.name;
    }
    EXPECT_EQ(Config::get("GuildUniteWarStatic")["battle_wait_time"][2].toInt(), 10);
    EXPECT_EQ(config::guildWarSetting("week_list")[3][2].toInt(), 1);
    EXPECT_TRUE(config::guildWarSetting("nothing").isNil());
    EXPECT_EQ(config::guildWarMessage("battle_start_msg_event"), "[观战]");
    EXPECT_EQ(config::guildWarMessage("nothing"), "");

    EXPECT_EQ(config::guildWarRankReward("SingleReward", 7)["assets"].toInt(), 40000);
    EXPECT_EQ(config::guildWarRankReward("SpecReward", 7)["assets"].toInt(), 80000);
    EXPECT_EQ(config::guildWarRankReward("SpecReward", 7)["buff"].toInt(), 0);
    EXPECT_EQ(config::guildWarRankReward("SpecReward", 1)["buff"].toInt(), 11500);
    // The last band reaches to rank 99999 inclusive; 0 and 100000 lie outside every band.
    EXPECT_EQ(config::guildWarRankReward("SingleReward", 99999)["assets"].toInt(), 30000);
    EXPECT_TRUE(config::guildWarRankReward("SingleReward", 0).isNil());
    EXPECT_TRUE(config::guildWarRankReward("SingleReward", 100000).isNil());

    // With a zero offset kMonday is local midnight, so adding whole days lands on the intended
    // weekday.
    services::TimeZone::getInstance().useFixedOffset(0);
    const struct {
        int64_t day;  // days after Monday
        bool war, settles;
    } days[] = {{0, true, false}, {1, false, false}, {2, true, false},
                {4, true, true},  {5, false, false}, {6, false, false}};
    // War days here are Monday, Wednesday and Friday, and only Friday also settles the week. The
    // extra hour keeps each moment inside its day instead of on the midnight boundary.
    for (const auto& d : days) {
        EXPECT_EQ(config::guildWarIsWarDay(kMonday + d.day * kDay + kHour), d.war) << d.day;
        EXPECT_EQ(config::guildWarSettlesWeek(kMonday + d.day * kDay + kHour), d.settles) << d.day;
    }
}

TEST_F(GuildGrowthTablesTest, LeagueWarGroupsTasksAndStates) {
    EXPECT_EQ(config::guildUniteWarGroup(10002)["inc_num"].toInt(),
              config::guildUniteWarGroup(10001)["down_num"].toInt());
    // Neighbouring groups must exchange equal numbers, as down_num of one group is inc_num of the
    // group below. The loop ends at 10004 because 10005 has none below it. Changing one number in
    // the table therefore means changing its partner too.
    for (int64_t id = 10001; id <= 10004; ++id)
        EXPECT_EQ(config::guildUniteWarGroup(id)["down_num"].toInt(),
                  config::guildUniteWarGroupBelow(id)["inc_num"].toInt())
            << id;
    EXPECT_TRUE(config::guildUniteWarGroupBelow(10005).isNil());
    // Nothing rises out of the top group and nothing drops out of the bottom one.
    EXPECT_EQ(config::guildUniteWarGroup(10001)["inc_num"].toInt(), 0);
    EXPECT_EQ(config::guildUniteWarGroup(10005)["down_num"].toInt(), 0);
    EXPECT_TRUE(config::guildUniteWarGroup(10001, "other").isNil());
    EXPECT_EQ(config::guildUniteWarTask(3001)["head_id"][5][2].toInt(), 43204);
    EXPECT_EQ(config::guildUniteWarTask(2001)["buff"].toInt(), 33000);
    EXPECT_TRUE(config::guildUniteWarTask(1006).isNil());

    // Offsets are in seconds. Midnight UTC is already 08:00 in this zone, which is why eight hours
    // come off below.
    services::TimeZone::getInstance().useFixedOffset(8 * kHour);
    // Thursday in UTC+8: local midnight of day 3 after Monday.
    const int64_t thursday = kMonday + 3 * kDay - 8 * kHour;
    // The state depends on weekday and clock time together. Thursday moves from 0 at 11:00 to 1 at
    // 12:00, 2 at 21:45, 3 at 22:10 and 4 at 23:00. Friday at 13:00 is 0, although that hour on
    // Thursday falls after state 1 has begun.
    const struct {
        int64_t at;
        int64_t state;
    } cases[] = {{thursday + 11 * kHour, 0},           {thursday + 12 * kHour, 1},
                 {thursday + 21 * kHour + 45 * 60, 2}, {thursday + 22 * kHour + 10 * 60, 3},
                 {thursday + 23 * kHour, 4},           {thursday + kDay + 13 * kHour, 0},  // Friday
                 {thursday + 2 * kDay + 22 * kHour, 3}};  // Saturday
    for (const auto& c : cases)
        EXPECT_EQ(config::guildUniteWarState(c.at), c.state) << c.at - thursday;
}

}  // namespace
