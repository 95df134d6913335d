/*
 * Compares the guild dungeon accessors with exact numbers from the shipped tables, then runs them
 * once with those tables gone to pin their fallbacks. Two index bases meet here: a script table
 * read through Value counts from 1, a std::vector from 0. Most cases sit on or just past the edge
 * of a range, so a shifted bound shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/lazy_loader.h"
#include "config/guild_dungeon_tables.h"
#include "support/config_fixture.h"

using base::Config;
using config::WeeklyTargetReport;
using engine::Value;

namespace {

class GuildDungeonTablesTest : public testing_support::ConfigTest {
  protected:
    // Keeps the order of the shown targets, so comparing with a plain list of ids checks their
    // order as well.
    static std::vector<int64_t> shownIds(const std::vector<WeeklyTargetReport>& reports) {
        std::vector<int64_t> ids;
        for (const auto& t : config::guildDungeonShownTargets(reports))
            ids.push_back(t.row["id"].toInt());
        return ids;
    }
};

TEST_F(GuildDungeonTablesTest, Constants) {
    EXPECT_EQ(config::guildDungeonLevelLimit(), 50);
    EXPECT_EQ(config::guildDungeonHpMax(), 1000);
    EXPECT_EQ(config::guildDungeonMaxWave(), 6);
    // The first entry has nothing at index 1, yet its amount must stay at index 2; a loader that
    // closed such gaps would move 8888 to index 1.
    EXPECT_EQ(Config::get("GuildDungeonStatic")["assets"][1][2].toInt(), 8888);
    EXPECT_TRUE(Config::get("GuildDungeonStatic")["assets"][1][1].isNil());
    EXPECT_EQ(config::guildDungeonRuleText(),
              "设置时间规则:\n1.可设置帮会守卫战每天的活动开始时间。\n2.只有帮主和副帮主可设置。");
}

TEST_F(GuildDungeonTablesTest, FreeStartHoursAreNineToNineteen) {
    const std::vector<int64_t> expected = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int64_t day = 1; day <= 7; ++day)
        EXPECT_EQ(config::guildDungeonFreeHours(day), expected) << day;
    // Days run from 1 to 7, and the numbers on either side give an empty list.
    EXPECT_TRUE(config::guildDungeonFreeHours(0).empty());
    EXPECT_TRUE(config::guildDungeonFreeHours(8).empty());
}

// Ids 1 to 4 yield one target together and ids 5 to 7 another, in ascending order however the
// reports arrive. With 12 as the second number, reports 1, 2 and 3 leave only 2; with 80, reports
// 4 to 1 leave 4. The unknown id 99 is dropped.
TEST_F(GuildDungeonTablesTest, WeeklyTargetsOnePerKind) {
    const struct {
        std::vector<WeeklyTargetReport> reports;
        std::vector<int64_t> shown;
    } cases[] = {
        {{{1, 0, 0}, {2, 0, 0}, {5, 0, 0}}, {1, 5}},
        {{{1, 12, 0}, {2, 12, 0}, {3, 12, 0}}, {2}},
        {{{4, 80, 0}, {3, 80, 0}, {2, 80, 0}, {1, 80, 0}}, {4}},
        {{{7, 15, 0}, {5, 15, 0}, {6, 15, 0}, {1, 5, 0}}, {1, 7}},
        {{{99, 0, 0}}, {}},
        {{{99, 0, 0}, {6, 2, 0}}, {6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownIds(c.reports), c.shown);
}

TEST_F(GuildDungeonTablesTest, RankBands) {
    const struct {
        int64_t rank, coupon;
    } personal[] = {{1, 5000},  {2, 4000},  {3, 3000},   {5, 2000},  {10, 2000},
                    {11, 1500}, {21, 1500}, {255, 1500}, {999, 1500}};
    for (const auto& c : personal)
        EXPECT_EQ(config::guildDungeonPersonalRankBand(c.rank)["assets"][1][2].toInt(), c.coupon)
            << c.rank;
    EXPECT_TRUE(config::guildDungeonPersonalRankBand(0).isNil());

    const auto rewards = config::guildDungeonPersonalRankRewards(1);
    // Stops the test before rewards[3] could read past the end of the vector.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0][1].toInt(), 25420);
    EXPECT_EQ(rewards[3][1].toInt(), 3);  // "coupon" as its asset code
    EXPECT_EQ(rewards[3][2].toInt(), 5000);
    EXPECT_EQ(config::guildDungeonPersonalRankRewards(21).size(), 3u);

    EXPECT_EQ(config::guildDungeonGuildRankBand(7)["show2"][2][2].toInt(), 30000);
    EXPECT_EQ(config::guildDungeonGuildRankBand(20)["show"][1][2].toInt(), 1);
    // Guild ranks end at 20, while a personal rank of 999 still finds a band.
    EXPECT_TRUE(config::guildDungeonGuildRankBand(21).isNil());
}

TEST_F(GuildDungeonTablesTest, SkillsAndPreview) {
    EXPECT_EQ(config::guildDungeonSkillUsesLeft(1, 2), 3);
    // The second argument counts uses already made: skill 2 has 1 left after 0 uses and stays at 0
    // after 5, never negative.
    EXPECT_EQ(config::guildDungeonSkillUsesLeft(2, 0), 1);
    EXPECT_EQ(config::guildDungeonSkillUsesLeft(2, 5), 0);
    EXPECT_EQ(config::guildDungeonSkillUsesLeft(9, 0), 0);
    std::vector<int64_t> order;
    for (const Value& row : config::guildDungeonSkillsRightToLeft())
        order.push_back(row["id"].toInt());
    EXPECT_EQ(order, (std::vector<int64_t>{2, 3, 4, 1}));

    EXPECT_EQ(config::guildDungeonDifficultyCount(), 1);
    const Value base = config::guildDungeonHardAwardData(1, 1);
    ASSERT_EQ(base.size(), 8);
    EXPECT_EQ(base[4]["show"][1][2].toInt(), 8888);
    EXPECT_TRUE(base[4]["effect_ids"].empty());
    EXPECT_EQ(base[8]["show"].size(), 4);
    EXPECT_TRUE(config::guildDungeonHardAwardData(1, 2).empty());
    EXPECT_TRUE(config::guildDungeonHardAwardData(1, 3).empty());
    EXPECT_TRUE(config::guildDungeonHardAwardData(2, 1).empty());
}

TEST_F(GuildDungeonTablesTest, MissingModuleGivesDefaults) {
    patch("config/config_guild_dungeon_data", R"({"GuildDungeonShop": 5})");
    // The fallback equals the shipped 50, so this line cannot tell the two apart; the next one
    // can, giving all 24 hours instead of 11.
    EXPECT_EQ(config::guildDungeonLevelLimit(), 50);
    EXPECT_EQ(config::guildDungeonFreeHours(1).size(), 24u);
    EXPECT_EQ(config::guildDungeonSkillUsesLeft(1, 0), 0);
    EXPECT_TRUE(config::guildDungeonSkillsRightToLeft().empty());
    EXPECT_TRUE(config::guildDungeonShownTargets({{1, 0, 0}}).empty());
    EXPECT_TRUE(config::guildDungeonHardAwardData(1, 1).empty());
}

}  // namespace
