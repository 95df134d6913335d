/*
 * Checks the tables behind the client's menus: functions and icons, new-function notices, the
 * promotion guide, GM shortcuts, and the garden and manor. Most lookups filter rows by player
 * level, so they are tried on both sides of a threshold. Several results keep "nothing there"
 * apart from "there but empty", and the tests pin both. The GM test also swaps in broken rows
 * after the shipped ones have been used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/config_loader.h"
#include "config/function_open_tables.h"
#include "config/garden_tables.h"
#include "config/gm_cmd_tables.h"
#include "config/promotion_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using engine::Value;

namespace {

class InterfaceTablesTest : public testing_support::ConfigTest {
  protected:
    static std::vector<std::string> names(const std::vector<Value>& rows) {
        std::vector<std::string> out;
        for (const Value& r : rows)
            out.push_back(r["mulu_name"].toText());
        return out;
    }
};

using Names = std::vector<std::string>;
using Ids = std::vector<int64_t>;

TEST_F(InterfaceTablesTest, FunctionsAndIcons) {
    EXPECT_EQ(config::functionRecord(7000)["module_flag"].textRef(), "market");
    EXPECT_TRUE(config::functionRecord(8000).isNil());
    // Gives 0, not an error, for a function without a main function.
    EXPECT_EQ(config::mainFunctionOf(20000), 22900);
    EXPECT_EQ(config::mainFunctionOf(1000), 0);
    EXPECT_EQ(config::funRecord(103)["module"].textRef(), "ride");

    EXPECT_EQ(Config::get("FunctionIcon").size(), 47);
    const Value folder = config::functionIcon(30200);
    const auto children = config::functionIconChildren(30200);
    // children[4] is read below, so a shorter list must stop the test here.
    ASSERT_EQ(children.size(), 5u);
    // Samples the folder with its first and last child. From level 10 to 50 the icon is visible
    // but does not work yet; it works from 51.
    for (const Value* icon : {&folder, &children[0], &children[4]}) {
        EXPECT_FALSE(config::functionIconShown(*icon, 9));
        EXPECT_TRUE(config::functionIconShown(*icon, 10));
        EXPECT_FALSE(config::functionIconWorks(*icon, 50));
        EXPECT_TRUE(config::functionIconWorks(*icon, 51));
    }
    for (const Value& child : children) {
        EXPECT_EQ(child["open_lev"], folder["open_lev"]);
        EXPECT_EQ(child["priority"], folder["priority"]);
    }
    EXPECT_EQ(config::functionIconChildren(30300).size(), 7u);
    EXPECT_TRUE(config::functionIconChildren(30201).empty());
    // The word may be text or a number turned into text, and is empty for an icon without one.
    EXPECT_EQ(config::functionIconWord(config::functionIcon(30201)), "arena");
    EXPECT_EQ(config::functionIconWord(config::functionIcon(40014)), "101");
    EXPECT_EQ(config::functionIconWord(config::functionIcon(40016)), "6");
    EXPECT_EQ(config::functionIconWord(config::functionIcon(10001)), "");
}

TEST_F(InterfaceTablesTest, NoticeTriggers) {
    EXPECT_EQ(config::noticesForTask(10360), Ids{7});
    EXPECT_EQ(config::functionNotice(7)["career"].toInt(), 2);
    // Lists notice 10 although functionNotice(10) is nil. The trigger maps can name notices that
    // have no row, so a caller must check each id it gets back.
    EXPECT_EQ(config::noticesForTask(10370), (Ids{9, 10}));
    EXPECT_EQ(config::noticesForLevel(40), (Ids{24, 25, 26, 27, 28}));
    EXPECT_TRUE(config::noticesForLevel(11).empty());
    EXPECT_EQ(config::nextNotices(5), (Ids{6, 7, 8, 9, 10}));
    EXPECT_TRUE(config::functionNotice(10).isNil());  // the designers' rows from 10 on

    // The trigger maps index the notices: a shipped notice is listed under its own trigger.
    const Value notices = Config::get("FunctionNotice");
    for (int64_t n = 1; n <= notices.size(); ++n) {
        const Value trigger = notices[n]["trigger"];
        // A trigger holds either a level or an accepted task, and that decides which map has to
        // list the notice. Only this direction is checked, since the maps may hold more ids than
        // there are rows.
        const Ids listed = trigger.has("lev")
                               ? config::noticesForLevel(trigger["lev"].toInt())
                               : config::noticesForTask(trigger["accept_task"].toInt());
        EXPECT_NE(std::find(listed.begin(), listed.end(), n), listed.end()) << n;
    }
}

TEST_F(InterfaceTablesTest, PromotionGuide) {
    EXPECT_EQ(config::guideThemeCount(), 1);
    EXPECT_EQ(names(config::guideSubMenus(1, 20)), (Names{"提升等级", "提升装备", "提升技能"}));
    EXPECT_EQ(names(config::guideSubMenus(1, 26)).size(), 4u);
    // The second sub-menu is already listed at level 20 but gets its first card at 21, so a listed
    // sub-menu can be empty.
    EXPECT_TRUE(config::guideCards(1, 2, 20).empty());
    EXPECT_EQ(names(config::guideCards(1, 2, 21)), Names{"装备强化"});
    EXPECT_EQ(names(config::guideCards(1, 1, 15)), Names{"红尘试炼"});
    EXPECT_EQ(names(config::guideCards(1, 1, 25)),
              (Names{"红尘试炼", "帮会任务", "捉妖任务", "野外挂机"}));
    EXPECT_EQ(names(config::guideOpeningCards(15)), Names{"红尘试炼"});
    EXPECT_TRUE(config::guideCards(2, 1, 100).empty());
    EXPECT_EQ(config::guideCards(1, 4, 30)[0]["link_id"].toInt(), 8);
    EXPECT_EQ(Config::get("GuideLinkData").size(), 28);

    // The level bound is inclusive: entry 1 is offered at 100 and no longer at 101. Entry 2 has a
    // lower bound above 19, and the missing entry 19 is never offered.
    EXPECT_TRUE(config::guiderUpOffered(1, 100));
    EXPECT_FALSE(config::guiderUpOffered(1, 101));
    EXPECT_TRUE(config::guiderUpOffered(2, 200));
    EXPECT_FALSE(config::guiderUpOffered(2, 19));
    EXPECT_FALSE(config::guiderUpOffered(19, 50));
    const Ids ids = config::guiderUpIds();
    // 35 ids reach up to 100 with gaps between them, so an id cannot be used as a position in this
    // list.
    EXPECT_EQ(ids.size(), 35u);
    EXPECT_EQ(ids.back(), 100);
    for (int64_t missing : {19, 25, 37, 99})
        EXPECT_EQ(std::find(ids.begin(), ids.end(), missing), ids.end()) << missing;
}

TEST_F(InterfaceTablesTest, GmShortcuts) {
    EXPECT_EQ(config::gmShortcutCount(), 22);
    const Ids top = config::gmTopLevel();
    EXPECT_EQ(std::find(top.begin(), top.end(), 16), top.end());
    EXPECT_EQ(top.front(), 1);
    // 16 is off the top level but sent from the battle sub-menu; positions past the rows
    // shipped are left out.
    EXPECT_EQ(config::gmSubMenu(1), (Ids{16, 10, 20, 21}));
    // The second argument turns the sub-menu off, and shortcut 5 has none to open.
    EXPECT_TRUE(config::gmOpensSubMenu(1, false));
    EXPECT_FALSE(config::gmOpensSubMenu(1, true));
    EXPECT_FALSE(config::gmOpensSubMenu(5, false));
    EXPECT_EQ(config::gmCommandText(16), "免死金牌");
    // Shortcut 17 exists with an empty command, which gives an empty string; number 23, past the
    // 22 rows, gives nullopt further down.
    EXPECT_EQ(config::gmCommandText(17), "");
    EXPECT_EQ(config::gmCommandText(5),
              "资产 铜币 90000000\n资产 元宝 10000\n资产 银币 100000\n资产 竞技场积分 500\n资产 "
              "修炼经验 2000");

    // Favourites: sending shortcuts only, most clicked first, at most nine.
    std::map<std::string, int64_t> clicks = {
        {"战斗相关", 50}, {"免死金牌", 3}, {"加钱", 7}, {"空", 7}, {"无此按钮", 99}};
    // The 50 clicks on the battle sub-menu and the 99 on an unknown label do not count. Shortcuts
    // 5 and 17 tie at 7 clicks and the lower id comes first; 16 qualifies although it is off the
    // top level.
    EXPECT_EQ(config::gmFavourites(clicks), (Ids{5, 17, 16}));
    for (const char* label :
         {"满英雄", "加元宝", "加铜币", "清背包", "退出战斗", "玩家满级", "满技能"})
        clicks[label] = 1;
    // Seven more labels make ten candidates, one over the limit.
    EXPECT_EQ(config::gmFavourites(clicks).size(), 9u);

    testing_support::LogCapture log;
    EXPECT_EQ(config::gmCommandText(23), std::nullopt);
    patch("config/config_gm_cmd",
          R"({"GmCmd": [{"tips": "a", "info": "加元宝 1\r设等级 100", "is_show": 1, "list": []},
                        {"tips": "b", "info": "x", "is_show": 1, "list": []},
                        null, {"tips": "d", "info": "y", "is_show": 1, "list": []}]})");
    // GmCmd was already read above, so the loader is reset and the config loader installed again
    // to have the patched module read.
    base::LazyLoader::getInstance().reset();
    config::ConfigLoader::install();
    // The carriage return in the first row makes the whole command refused. Line feeds are fine,
    // as shortcut 5 shows.
    EXPECT_EQ(config::gmCommandText(1), std::nullopt);
    EXPECT_TRUE(log.contains("control characters"));
    // The console reads up to the first gap.
    EXPECT_EQ(config::gmShortcutCount(), 2);
    // Row 1 stays listed although its command is refused, and row 4 is lost behind the null in row
    // 3.
    EXPECT_EQ(config::gmTopLevel(), (Ids{1, 2}));
}

TEST_F(InterfaceTablesTest, GardenAndManor) {
    EXPECT_EQ(config::gardenConstant("time_out").toInt(), 5400);
    // The stored value is one floating-point step above 7224. EXPECT_DOUBLE_EQ allows four such
    // steps, so an exact 7224 would pass too.
    EXPECT_DOUBLE_EQ(config::gardenConstant("role_exp").toNumber(), 7224.000000000001);
    EXPECT_EQ(config::gardenSlotVolume(3), 70);
    // Slot 1 exists with volume 0, while slot 6 does not exist and gives nullopt; a caller must
    // not treat the two alike.
    EXPECT_EQ(config::gardenSlotVolume(1), 0);
    EXPECT_EQ(config::gardenSlotVolume(6), std::nullopt);
    EXPECT_EQ(config::manorLevel(1, 5)["res_id"].textRef(), "N_zhucheng_004");
    EXPECT_EQ(config::manorLevel(8, 7)["need_castle_lev"].toInt(), 7);
    EXPECT_EQ(config::manorLevel(8, 7)["coin"].toInt(), 700);
    EXPECT_EQ(config::manorLevel(8, 7)["need_role_lev"].toInt(), 70);
    EXPECT_TRUE(config::manorLevel(2, 1).isNil());
    // The number of levels depends on the first argument: 1 has no level 6, while 8 has a level 7.
    EXPECT_TRUE(config::manorLevel(1, 6).isNil());
    EXPECT_EQ(Config::get("ManorDemonSkill")[10].toInt(), 100);
}

}  // namespace
