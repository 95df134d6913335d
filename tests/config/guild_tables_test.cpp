/*
 * Covers guild positions and their rights, chat titles, beast and kill rewards, eggs, and the
 * parsing of egg help lines from chat. Many expectations are relations instead of copied numbers,
 * such as one position's rights taken from another's or a reward worked out from the level before.
 * The parser gets text in a fixed format and must refuse a malformed line and leave a log message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/lazy_loader.h"
#include "config/guild_beast_tables.h"
#include "config/guild_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using engine::Value;

namespace {

class GuildTablesTest : public testing_support::ConfigTest {
  protected:
    // Asks for every id from 0 to 30, a little wider than the 29 rights, so a right granted just
    // outside the list would appear in the set.
    static std::set<int64_t> rights(int64_t position) {
        std::set<int64_t> out;
        for (int64_t r = 0; r <= 30; ++r)
            if (config::guildPositionHasRight(position, r)) out.insert(r);
        return out;
    }
};

TEST_F(GuildTablesTest, PositionsAndRights) {
    EXPECT_EQ(Config::get("Guild_limit").size(), 29);
    EXPECT_EQ(rights(1).size(), 29u);
    // The deputy's set is the leader's minus five ids. A right added for the leader alone fails
    // here until its id joins this list.
    std::set<int64_t> deputy = rights(1);
    for (int64_t r : {4, 7, 9, 10, 19})
        deputy.erase(r);
    EXPECT_EQ(rights(2), deputy);
    EXPECT_TRUE(rights(8).empty());
    EXPECT_EQ(rights(6), rights(7));
    EXPECT_EQ(rights(6), (std::set<int64_t>{11, 12, 13, 22, 23}));
    // Right 27 (the guild dungeon's start time) belongs to the leader and the deputy only.
    for (int64_t p = 1; p <= 8; ++p)
        EXPECT_EQ(config::guildPositionHasRight(p, 27), p <= 2) << p;
    EXPECT_EQ(config::guildRightId("call_animal"), 15);
    EXPECT_EQ(config::guildRightId("guild_dungeon"), 27);
    EXPECT_EQ(config::guildRightId("nothing"), 0);
    EXPECT_EQ(config::guildRight(24)["describe"].textRef(), "升级技能上限");
    EXPECT_FALSE(config::guildPositionAllowsSex(5, 0));
    EXPECT_TRUE(config::guildPositionAllowsSex(5, 1));
    EXPECT_TRUE(config::guildPositionAllowsSex(4, 0));
    // The field is text in this row and a number in row 5, so a reader cannot count on one type.
    EXPECT_EQ(Config::get("Guild_position")[6]["welfare"].textRef(), "");
    EXPECT_EQ(Config::get("Guild_position")[5]["welfare"].toInt(), 200);
}

TEST_F(GuildTablesTest, JobTitlesInGuildChat) {
    EXPECT_EQ(config::guildJobName(1), "帮主");
    EXPECT_EQ(config::guildJobName(2), "副帮主");
    EXPECT_EQ(config::guildJobName(3), "长老");
    // Positions 4 and 5 exist in the tables but have no chat title, so an empty name does not mean
    // an unknown position.
    for (int64_t p : {0, 4, 5, 8, 9, -1})
        EXPECT_EQ(config::guildJobName(p), "") << p;
    // Three settings are tied together: changing the number of sends or the coins per send means
    // changing daily_max as well.
    EXPECT_EQ(Config::get("GuildWelcomeStatic")["daily_max"].toInt(),
              Config::get("GuildWelcomeStatic")["max_send_num"].toInt() *
                  Config::get("GuildWelcomeStatic")["send_coin"].toInt());
    EXPECT_EQ(Config::get("GuildActivity")[1]["cli_lev"].toInt(), 30);
}

TEST_F(GuildTablesTest, BeastAndKillRewards) {
    EXPECT_EQ(config::guildAnimal(3, 2)["up_exp"].toInt(), 1500);
    EXPECT_EQ(config::guildAnimal(5, 2)["animal_name"].textRef(), "二级神兽");
    EXPECT_TRUE(config::guildAnimal(5, 3).isNil());
    EXPECT_EQ(config::guildAnimal(2, 1)["animal_lev"], config::guildAnimal(3, 1)["animal_lev"]);

    // Awards start at level 2, so level 1 has no row, just like level 21 past the end.
    EXPECT_TRUE(config::guildKillAward(1).isNil());
    EXPECT_TRUE(config::guildKillAward(21).isNil());
    // Each level's amount is the previous one times 1.05, to the nearest 100; wage is five times
    // it.
    int64_t previous = 0;
    for (int64_t lev = 2; lev <= 20; ++lev) {
        const Value row = config::guildKillAward(lev);
        const int64_t assets = row["assets"].toInt();
        if (lev == 2) {
            EXPECT_EQ(assets, 100000);
        } else {
            // Worked in integers from the rounded amount before it: 105000 * 105 + 5000 is
            // 11030000, which divides to 1103 and gives 110300, where the exact product is 110250.
            EXPECT_EQ(assets, (previous * 105 + 5000) / 10000 * 100) << lev;
        }
        EXPECT_EQ(row["wage"].toInt(), 5 * assets);
        EXPECT_EQ(row["gift"][1][1].toInt(), 3);
        previous = assets;
    }
    EXPECT_EQ(config::guildKillAward(20)["assets"].toInt(), 240900);
}

TEST_F(GuildTablesTest, EggsByQuality) {
    const struct {
        int64_t quality;
        const char* name;
        int64_t coupon;
    } cases[] = {{2, "叶精灵", 1000},
                 {3, "星纹龟", 2000},
                 {4, "紫电驹", 4000},
                 {5, "金角兽", 8000},
                 {6, "赤炎龙", 16000}};
    // The coupon amount doubles with each quality, from 1000 at 2 to 16000 at 6.
    for (const auto& c : cases) {
        EXPECT_EQ(config::guildEggName(c.quality), c.name);
        EXPECT_EQ(config::guildEgg(c.quality)["begin_rewards"][1][2].toInt(), c.coupon);
        EXPECT_EQ(config::guildEgg(c.quality)["quality"].toInt(), c.quality);
    }
    for (int64_t q : {1, 7, 0, -3})
        EXPECT_TRUE(config::guildEgg(q).isNil()) << q;
    // Qualities start at 2, so a quality is not a row number: the highest one sits in row 5, while
    // guildEgg takes the quality itself.
    EXPECT_EQ(Config::get("GuildEggConst")["max_quality"].toInt(),
              Config::get("GuildEggData")[5]["quality"].toInt());
    EXPECT_EQ(config::guildEgg(6)["show_rewards"].size(), 8);
}

TEST_F(GuildTablesTest, EggHelpChatLines) {
    const auto help = config::parseGuildEggHelp("<model>guildegg|Ann|a|b|c|d|e|4");
    // Ends the test before an empty result is dereferenced.
    ASSERT_TRUE(help);
    EXPECT_EQ(help->sender, "Ann");
    EXPECT_EQ(help->quality, 4);
    EXPECT_EQ(help->eggName, "紫电驹");
    EXPECT_EQ(help->parts.size(), 7u);
    // Fields after the quality and a closing tag are accepted; the quality is still read from the
    // eighth field.
    EXPECT_TRUE(config::parseGuildEggHelp("<model>guildegg|Ann|a|b|c|d|e|6|extra</model>"));

    testing_support::LogCapture log;
    // Each line breaks one rule: no opening tag, a field too few, another keyword, a quality
    // without an egg (7 and 1), a letter after the digit, and a number too large for 64 bits.
    for (const char* text : {"guildegg|Ann|a|b|c|d|e|4", "<model>guildegg|Ann|a|b|c|d|4",
                             "<model>other|Ann|a|b|c|d|e|4", "<model>guildegg|Ann|a|b|c|d|e|7",
                             "<model>guildegg|Ann|a|b|c|d|e|1", "<model>guildegg|Ann|a|b|c|d|e|4x",
                             "<model>guildegg|Ann|a|b|c|d|e|99999999999999999999999"})
        EXPECT_FALSE(config::parseGuildEggHelp(text)) << text;
    EXPECT_TRUE(log.contains("names no egg"));
}

}  // namespace
