// The boss row with its progress bar and the team side bar of the team dungeons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/tab_select_bar.h"
#include "engine/widgets/button.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/dungeon/ui/fb_team_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using base::FeatureLinks;
using dungeon_testing::DungeonUiTest;
using engine::Value;
using testing_support::record;

Value bosses(const std::vector<std::pair<int64_t, int64_t>>& list) {
    Value out = Value::table();
    for (const auto& [bid, status] : list)
        out.append(record({{"mon_bid", Value(bid)}, {"status", Value(status)}}));
    return out;
}

class BossRowTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value mons = Value::table();
        for (int64_t bid : {501, 502, 503})
            mons.set(bid, record({{"name", Value("妖王" + std::to_string(bid))},
                                  {"lev", Value(bid - 460)},
                                  {"res_id", Value(bid)}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        base::Config::get("Dungeon").set(
            70001,
            record({{"dung_id", Value(70001)}, {"type", Value(10)}, {"type_team", Value(1)}}));
        FeatureLinks::call("FbBossUI.new");
        row = ctrl.boss_ui;
        row->setPosition(900, 600);
        uiLayer()->addChild(row);
    }
    std::shared_ptr<game::FbBossUI> row;
};

TEST_F(BossRowTest, TheBarFillsAsBossesFallFullWhenAllButOneHaveFallen) {
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> list;
        std::vector<int64_t> kills;
        std::vector<double> percents;  // after each kill
    } cases[] = {
        {{{501, 0}}, {501}, {100}},
        {{{501, 0}, {502, 0}, {503, 0}}, {501, 502, 503}, {50, 100, 100}},
        {{{501, 0}, {502, 0}}, {999, 502}, {0, 100}},  // an unknown boss still recomputes
    };
    for (const Case& c : cases) {
        FeatureLinks::call("FbBossUI.setBossList", {bosses(c.list), Value(30001)});
        EXPECT_EQ(row->getPercent(), 0);
        std::vector<double> got;
        for (int64_t bid : c.kills) {
            FeatureLinks::call("FbBossUI.setBossStatus", {Value(bid), Value(1)});
            got.push_back(row->getPercent());
        }
        EXPECT_EQ(got, c.percents) << c.list.size();
    }
    EXPECT_EQ(node(row, "bar")->getContentSize().width, 145) << "145 per gap";
}

TEST_F(BossRowTest, HeadsShowTheMonsterKilledStampsAndNoBadgeInAVipDungeon) {
    row->setBossList(bosses({{501, 0}, {502, 1}}), 30001);
    const auto first = row->getHead(501);
    const auto second = row->getHead(502);
    EXPECT_EQ(textOf(first, "name"), "妖王501");
    EXPECT_EQ(textOf(first, "lev"), "41");
    EXPECT_EQ(second->getPositionX(), first->getPositionX() - 145) << "right to left";
    EXPECT_FALSE(node(first, "killed"));
    EXPECT_TRUE(node(second, "killed")) << "a boss already killed shows its stamp";
    EXPECT_EQ(row->getPercent(), 0) << "the bar waits for the next kill";
    EXPECT_TRUE(node(first, "lev_badge")->isVisible());

    row->setBossList(bosses({{503, 0}}), 70001);
    EXPECT_FALSE(row->getHead(501)) << "a new list replaces the row";
    EXPECT_FALSE(node(row->getHead(503), "lev_badge")->isVisible());
}

TEST_F(BossRowTest, ATapOnALivingBossInTheSceneWalksToIt) {
    scene.monsters = {
        record({{"id", Value(1)}, {"bid", Value(501)}, {"x", Value(300)}, {"y", Value(200)}}),
        record({{"id", Value(2)}, {"bid", Value(502)}, {"x", Value(600)}, {"y", Value(200)}})};
    row->setBossList(bosses({{501, 0}, {502, 1}, {503, 0}}), 30001);
    tapNamed(row->getHead(502), "head_bg");
    tapNamed(row->getHead(503), "head_bg");
    EXPECT_TRUE(scene.walks.empty()) << "killed or absent: no walk";
    tapNamed(row->getHead(501), "head_bg");
    ASSERT_EQ(scene.walkedBids(), std::vector<int64_t>{501});
    EXPECT_EQ(scene.walks[0]["pos"]["x"].toInt(), 300);
}

TEST_F(BossRowTest, TheRowHidesInBattlesAndGoesOnLeavingTheDungeonMaps) {
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(row->isVisible());
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    EXPECT_TRUE(row->isVisible());
    enterMap(5001);
    EXPECT_TRUE(ctrl.boss_ui);
    enterMap(1001);
    EXPECT_FALSE(ctrl.boss_ui);
    EXPECT_FALSE(row->getParent());
}

class TeamBarTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        FeatureLinks::fill("YcjSideUI.new", [this](const auto&) {
            page = engine::Layout::create();
            page->setName("ycj_page");
            return Value::object<engine::Node>(page);
        });
        FeatureLinks::fill("TeamSideBarItem.new", [](const auto&) {
            auto item = engine::Layout::create();
            item->setContentSize(280, 60);
            return Value::object<engine::Node>(item);
        });
        FeatureLinks::fill("TeamSideBarItem.setData", [this](const std::vector<Value>& a) {
            filled.push_back(a[1]["member_id"].toInt());
            return Value();
        });
        FeatureLinks::fill("TeamCtrl.openTeamView", [this](const auto&) {
            ++teamWindows;
            return Value();
        });
    }
    std::shared_ptr<game::FbTeamUI> make(int64_t type, bool pure) {
        auto bar = game::FbTeamUI::create(type, pure);
        bar->open(uiLayer());
        return bar;
    }
    engine::LayoutPtr page;
    std::vector<int64_t> filled;
    int teamWindows = 0;
};

TEST_F(TeamBarTest, GaoVillageHasTheTeamTabOnlyAndTheEagleGorgeOpensOnItsPage) {
    const auto glz = make(1, true);
    EXPECT_FALSE(node(glz, "tab_fb"));
    EXPECT_TRUE(node(glz, "tab_team"));
    EXPECT_TRUE(node(glz, "member_list")->isVisible());
    EXPECT_EQ(glz->getParent(), uiLayer().get());
    glz->DeleteMe();

    const auto ycj = make(2, false);
    EXPECT_EQ(ycj->getCurIndex(), 1);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(node(ycj, "member_list")->isVisible());
    EXPECT_EQ(requests(13200), 2u) << "each opening asks for the team";
}

TEST_F(TeamBarTest, TheControllersLinksOpenTheBarOnTheMainViewAndDeleteIt) {
    const Value handle =
        FeatureLinks::call("FbTeamUI.open", {Value(1), Value(true), Value::object(uiLayer())});
    const auto bar = handle.toObject<game::FbTeamUI>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getParent(), uiLayer().get());
    tapNamed(bar, "tab_team");
    FeatureLinks::call("FbTeamUI.DeleteMe", {handle});
    EXPECT_FALSE(bar->getParent());
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 0) << "a deleted bar follows no team update";
    EXPECT_TRUE(FeatureLinks::call("FbTeamUI.open", {Value(1), Value(true), Value()}).isNil())
        << "no main view, no bar";
}

TEST_F(TeamBarTest, TheTeamTabListsMembersAndATouchOnItOpensTheTeamWindow) {
    const auto bar = make(2, false);
    teamLedBy(7);
    EXPECT_TRUE(filled.empty()) << "rows only on the team tab";
    EXPECT_TRUE(node(bar, "badge")->isVisible()) << "the formation badge shows with members";

    tapNamed(bar, "tab_team");
    EXPECT_EQ(bar->getCurIndex(), 2);
    EXPECT_FALSE(page->isVisible());
    teamLedBy(7);
    EXPECT_EQ(filled, (std::vector<int64_t>{7, 8}));
    EXPECT_EQ(teamWindows, 0) << "switching while in a team only lists";

    tapNamed(bar, "tab_team");
    EXPECT_EQ(teamWindows, 0) << "the window waits for the fresh team data";
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 1);
    teamLedBy(7);
    EXPECT_EQ(teamWindows, 1) << "once per touch";
}

TEST_F(TeamBarTest, TheArrowSlidesTheBarAsideAndBackIgnoringTapsMidSlide) {
    const auto bar = make(1, true);
    const double home = bar->getPositionX();
    bar->moveView();
    bar->moveView();
    run(0.25);
    EXPECT_TRUE(bar->getIsLeft());
    EXPECT_DOUBLE_EQ(bar->getPositionX(), home - 118) << "one slide, the arrow left on screen";
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), -1);
    EXPECT_FALSE(node(bar, "member_list")->isVisible());
    bar->moveView();
    run(0.25);
    EXPECT_FALSE(bar->getIsLeft());
    EXPECT_DOUBLE_EQ(bar->getPositionX(), home);
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), 1);
    EXPECT_TRUE(node(bar, "member_list")->isVisible());
}

}  // namespace
