/*
 * Plays the server's defeat packet and checks the advice screen it opens: where its icons stand,
 * which feature an icon opens and when the screen closes. The fixture replaces the icon table and
 * fills the feature links with recorders, so a tapped icon leaves a line of text in a shared list
 * instead of opening a panel. Tests send the packet through fail(), touch an icon or let time
 * pass, then compare that list and look for the screen's nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/event_dispatcher.h"
#include "game/battle/battle_fail.h"
#include "game/battle/screen_fixture.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::BattleFail;

class FailScreenTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The labels differ in kind on purpose of coverage: two numbers joined by a bar, a word,
        // an empty string and a plain number. The tests follow the first and the last through to
        // the arguments of the opened feature.
        replaceTable("Icon", json(R"({
            "1001": {"icon_id": 1001, "desc": "使用符咒", "res": "resource/nav/fuzhou",
                     "panel": "shichang", "label": "1|16201"},
            "1003": {"icon_id": 1003, "desc": "洗髓", "res": "resource/nav/hero",
                     "panel": "huoban", "label": "MESSAGE"},
            "1005": {"icon_id": 1005, "desc": "技能升级", "res": "resource/nav/skill",
                     "panel": "jineng", "label": ""},
            "1007": {"icon_id": 1007, "desc": "翅膀进阶", "res": "resource/nav/wind",
                     "panel": "beibao", "label": 3},
            "2008": {"icon_id": 2008, "desc": "强化", "res": "resource/nav/smith",
                     "panel": "dazao", "label": ""}})"));
        for (const char* link : {"MarketCtrl.openView", "HeroEquipCtrl.openMainPanel",
                                 "SkillCtrl.openPanel", "RoleCtrl.openRoleHeroPanel"}) {
            // A string of its own for each pass, copied into the lambda, which outlives the loop.
            const std::string name = link;
            base::FeatureLinks::fill(name, [this, name](const std::vector<Value>& a) {
                std::string line = name;
                // Nil and bool are told apart before toText(), so a missing argument and a false
                // one read differently in the recorded line.
                for (const Value& v : a)
                    line += " " + (v.isNil()    ? std::string("nil")
                                   : v.isBool() ? std::string(v.toBool() ? "true" : "false")
                                                : v.toText());
                opened.push_back(line);
                return Value();
            });
        }
    }
    // The argument is pasted into the packet as it is, so it must be a complete JSON array, "[]"
    // for no icons.
    void fail(const std::string& icons) {
        play(R"([{"send": 20022, "fields": {"icon_list": )" + icons + "}}]");
    }
    // One line per opened feature, in call order: the link's name, then its arguments separated by
    // spaces.
    std::vector<std::string> opened;
};

// Slots are 185 apart around the middle at 508.5, so x = 508.5 + (i - (n + 1) / 2) x 185. For slot
// 1 of 4 that is 508.5 - 1.5 x 185 = 231.
TEST_F(FailScreenTest, SlotsAreCentredInTheContainer) {
    struct Case {
        int n;
        std::vector<double> xs;
    };
    for (const Case& c : {Case{1, {508.5}}, Case{2, {416, 601}}, Case{4, {231, 416, 601, 786}}}) {
        for (int i = 1; i <= c.n; ++i)
            EXPECT_DOUBLE_EQ(BattleFail::slotCenterX(i, c.n), c.xs[i - 1]) << c.n << " " << i;
    }
}

TEST_F(FailScreenTest, TheServersIconsAreLaidOutAndTheScreenClosesByItself) {
    // An empty list still opens the screen with both texts, just without icons.
    fail(R"([])");
    ASSERT_TRUE(find("battle_fail"));
    EXPECT_TRUE(findText("少年不要气馁，提升实力继续战斗！"));
    EXPECT_TRUE(findText("点击空白处返回主界面"));
    EXPECT_FALSE(find("icon1"));

    // Sent while the first screen is still up: the new packet's icons must appear all the same.
    fail(R"([{"icon_id": 1003}, {"icon_id": 1005}])");
    ASSERT_TRUE(find("icon1") && find("icon2"));
    EXPECT_DOUBLE_EQ(find("caption1")->getPositionX(), 416);
    EXPECT_DOUBLE_EQ(find("caption2")->getPositionX(), 601);
    EXPECT_DOUBLE_EQ(find("caption2")->getPositionY(), 50);
    EXPECT_NE(find("caption1")->describe().find("洗髓"), std::string::npos);
    // Just over the 5 s limit, so the closing does not hang on the exact last frame.
    step(5.1);
    EXPECT_FALSE(find("battle_fail")) << "closed after 5 s";

    // Five entries, one without a row: the first four count, the missing one leaves a gap.
    fail(R"([{"icon_id": 1003}, {"icon_id": 4444}, {"icon_id": 1005}, {"icon_id": 1007},
             {"icon_id": 1001}])");
    EXPECT_TRUE(find("icon1"));
    EXPECT_FALSE(find("icon2"));
    // The entry without a row still takes its slot. Entries 3 and 4 stand at 601 and 786, the
    // places for four slots; with three they would be elsewhere.
    EXPECT_DOUBLE_EQ(find("caption3")->getPositionX(), 601);
    EXPECT_DOUBLE_EQ(find("caption4")->getPositionX(), 786);
    EXPECT_FALSE(find("icon5"));
}

TEST_F(FailScreenTest, AnIconOpensItsFeatureAndClosesTheScreen) {
    fail(R"([{"icon_id": 1001}, {"icon_id": 1007}])");
    tapNode(find("icon1"));
    // The label "1|16201" has been split at the bar into two arguments.
    EXPECT_EQ(opened, std::vector<std::string>{"MarketCtrl.openView BAITANG 1 16201 false"});
    step(0.1);
    EXPECT_FALSE(find("battle_fail"));
    fail(R"([{"icon_id": 1001}, {"icon_id": 1007}])");
    // Drops the market line, so the comparison below sees the second tap alone.
    opened.clear();
    tapNode(find("icon2"));
    EXPECT_EQ(opened, std::vector<std::string>{"RoleCtrl.openRoleHeroPanel 3"});
}

// On every width the advice stands whole on the screen and a finger on an icon opens its feature.
TEST_F(FailScreenTest, OnEveryWidthTheAdviceStandsOnTheScreenAndAnIconOpens) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // A named object, so this width's setting lasts until the end of the pass.
        testing_support::ScreenWidth screen(width);
        opened.clear();
        fail(R"([{"icon_id": 1001}, {"icon_id": 1007}])");
        const auto advice = find("root_panel");
        ASSERT_TRUE(advice);
        const engine::Rect box = testing_support::screenBox(*advice);
        EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
            << ::testing::PrintToString(box);
        const auto icon = find("icon2");
        ASSERT_TRUE(icon);
        // The touch goes through the screen position, and the recorded line proves that it reached
        // the icon.
        testing_support::fingerOnScreen(*icon);
        EXPECT_EQ(opened, std::vector<std::string>{"RoleCtrl.openRoleHeroPanel 3"});
        step(0.1);
        EXPECT_FALSE(find("battle_fail"));
    }
}

TEST_F(FailScreenTest, AGuidedIconKeepsTheScreenUntilTheDimmedAreaIsTouched) {
    // With the guide answering true the 5 s timer must not close the screen, which is why the test
    // waits 6 s. A touch outside the advice closes it without opening a feature.
    base::FeatureLinks::fill("GuiderCtrl.analyseBattleFail",
                             [](const std::vector<Value>&) { return Value(true); });
    fail(R"([{"icon_id": 1003}, {"icon_id": 2008}])");
    step(6);
    ASSERT_TRUE(find("battle_fail")) << "the guide holds it";
    engine::EventDispatcher::getInstance().tap({20, 20});
    step(0.1);
    EXPECT_FALSE(find("battle_fail"));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
