// The mid-autumn controller: the scene check (leader's hint, navigation style, screens), the
// exit wording, the delayed floor screen and fights, the result and 14508.
#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/screen_dump.h"
#include "game/actionfenmo/holiday_fixture.h"
#include "game/actionfuben/action_fuben_acc_panel.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_data.h"
#include "game/actionfuben/action_fuben_panel.h"
#include "game/actionfuben/action_fuben_screen.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;

constexpr const char* kHint = "星级越高的箱子积分和奖励越多";

class FuBenCtrlTest : public holiday_testing::HolidayTest {
  protected:
    void SetUp() override {
        HolidayTest::SetUp();
        // Tracing starts before a test enters any map, so the style events fired by its very first
        // entry are already recorded.
        trace(game::NavContants::NAV_STYLE);
    }
    game::ActionFuBenCtrl& fuben = game::ActionFuBenCtrl::getInstance();

    // The dungeon is set before the map changes: the scene check runs on the map change and has to
    // find dungeon 80020 current by then.
    void enterMoon() {
        game::DungeonMgr::getInstance().enter(80020);
        enterMap(5101);
    }
    // Counts occurrences in a text dump of the whole running scene, so an alert that is still open
    // from an earlier step is counted again. Tests that expect 0 or 1 depend on what they left on
    // the screen.
    size_t shown(const std::string& text) {
        const std::string dump =
            engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
        size_t n = 0;
        for (size_t at = dump.find(text); at != std::string::npos; at = dump.find(text, at + 1))
            ++n;
        return n;
    }
    // Plays a 13089 floor report in which only the score varies. The score therefore tells which
    // report the data or the screen holds; the far-off end time keeps the floor from running out
    // during a test.
    void floor(int64_t score) {
        play(R"([{"send": 13089, "fields": {"end_time": 4000000000, "score": )" +
             std::to_string(score) +
             R"(, "mon_index": 1, "mon_list": [{"index": 1, "mon_bid": 12200, "star": 0}]}}])");
    }
};

TEST_F(FuBenCtrlTest, TheLeaderIsHintedOncePerMapAndAMemberNever) {
    teamLedBy(7);
    enterMoon();
    EXPECT_TRUE(fuben.isMoonFuBenScene());
    EXPECT_EQ(shown(kHint), 1u);
    // The first hint has to go from the scene, or the next count would find it and could not tell
    // whether a second one was raised.
    common::CommonAlert::clearLast();
    wait(0.1);
    enterMap(5101);
    EXPECT_EQ(shown(kHint), 0u) << "the same map judged again";
    // Map 1001 lies outside the dungeon, so the next entry is judged afresh. The missing hint then
    // comes from the role being a member, not from the once-per-map rule.
    enterMap(1001);
    teamLedBy(8);
    enterMoon();
    EXPECT_EQ(shown(kHint), 0u) << "a member gets no hint";
}

TEST_F(FuBenCtrlTest, LeavingTheDungeonRestoresTheNavigationStyleOnlyWhenNeeded) {
    struct Case {
        Value view;  // what the navigation bar's link gives
        std::vector<std::string> styles;
    };
    // Entering fires style 2 in each case. Leaving fires style 1 only when the bar's view reports
    // style 2; with no view, or with style 1 already set, nothing more is fired.
    for (const Case& c :
         {Case{Value(), {"2"}}, Case{testing_support::record({{"style", Value(1)}}), {"2"}},
          Case{testing_support::record({{"style", Value(2)}}), {"2", "1"}}}) {
        recordLink("NavCtrl.getView", c.view);
        // Traces pile up over the three cases, so the count taken here lets the comparison look
        // only at what this entry and exit added.
        const size_t before = traced(game::NavContants::NAV_STYLE).size();
        enterMoon();
        enterMap(1001);
        const auto all = traced(game::NavContants::NAV_STYLE);
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.styles);
    }
    // The view still reports style 2, the case that did restore above, so only the different
    // dungeon can explain the silence.
    recordLink("NavCtrl.getView", testing_support::record({{"style", Value(2)}}));
    game::DungeonMgr::getInstance().enter(30001);
    enterMap(5001);
    const size_t before = traced(game::NavContants::NAV_STYLE).size();
    enterMap(1001);
    EXPECT_EQ(traced(game::NavContants::NAV_STYLE).size(), before)
        << "from another dungeon: nothing";
}

TEST_F(FuBenCtrlTest, TheExitButtonAsksByRoleInTheTeam) {
    const std::string start = "中秋寻宝为组队副本，离开队伍将立即离开副本，";
    teamLedBy(8);
    enterMoon();
    tapNamed(uiLayer(), "dungeon_exit_icon");
    EXPECT_EQ(shown(start + "是否退出队伍？"), 1u) << "the dungeon core's exit button asks here";
    // The open question covers the button: the leader's is asked through the same link.
    teamLedBy(7);
    base::FeatureLinks::call("ActionFuBenCtrl.exitFuBenAlert");
    EXPECT_EQ(shown(start + "是否要全队退出副本？"), 1u);
    // The leader's question from the step above is still on the scene. The count staying at 1
    // instead of rising to 2 shows that the call raised no second alert.
    enterMap(1001);
    base::FeatureLinks::call("ActionFuBenCtrl.exitFuBenAlert");
    EXPECT_EQ(shown(start + "是否要全队退出副本？"), 1u) << "outside the dungeon: nothing";
}

TEST_F(FuBenCtrlTest, AFloorReportShowsTheScreenAfterItsDelayOnlyInTheDungeon) {
    floor(10);
    wait(1);
    EXPECT_FALSE(fuben.screen() && fuben.screen()->isOpen()) << "outside: stored, not shown";
    EXPECT_EQ(fuben.getData().getFuBenFloor()["score"].toInt(), 10);
    enterMoon();
    floor(20);
    EXPECT_FALSE(fuben.screen() && fuben.screen()->isOpen()) << "not before the delay";
    wait(0.6);
    ASSERT_TRUE(fuben.screen() && fuben.screen()->isOpen());
    EXPECT_EQ(fuben.screen()->floorInfo()["score"].toInt(), 20);
    // Leaves the dungeon with a report still pending: the screen opened for score 20 must close,
    // and the delayed opening for score 30 must not bring it back.
    floor(30);
    enterMap(1001);
    wait(0.6);
    EXPECT_FALSE(fuben.screen()->isOpen()) << "left before the delay ended";
}

// A fight hides the screen's root window without closing the screen. A report can thus still
// refresh its floor data, from 10 to 40 here, and the end of the fight only has to make the window
// visible again.
TEST_F(FuBenCtrlTest, FightsHideTheScreenAndAReportDuringOneUpdatesIt) {
    enterMoon();
    floor(10);
    wait(0.6);
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_FALSE(fuben.screen()->root_wnd->isVisible());
    floor(40);
    wait(0.6);
    EXPECT_EQ(fuben.screen()->floorInfo()["score"].toInt(), 40);
    EXPECT_FALSE(fuben.screen()->root_wnd->isVisible());
    play(server_paths::fightEnds(1));
    EXPECT_TRUE(fuben.screen()->root_wnd->isVisible());
}

TEST_F(FuBenCtrlTest, TheEntryPanelClosesInADungeonAndShowsTheDefaultDungeon) {
    fuben.openMainPanel();
    EXPECT_EQ(fuben.getMainPanel().curDungBid(), 80020);
    tapNamed(fuben.getMainPanel().panel(), "team_btn");
    EXPECT_EQ(callsOf("TeamCtrl.openView"), (std::vector<std::string>{"TeamCtrl.openView 3 10"}));
    tapNamed(fuben.getMainPanel().panel(), "rank_btn");
    EXPECT_EQ(callsOf("RankCtrl.openMainView"),
              (std::vector<std::string>{"RankCtrl.openMainView LocalRank 420"}));
    enterMoon();
    EXPECT_FALSE(fuben.getMainPanel().isOpen());
    // Opening for 80003 names the dungeon explicitly, where the first call fell back to 80020. The
    // picture is looked up by a static function, so that check does not depend on the open panel.
    fuben.openMainPanel(80003);
    EXPECT_EQ(game::ActionFuBenPanel::pictureOf(80003), "resource/dungeon/fengmo/80001.jpg");
}

TEST_F(FuBenCtrlTest, OnTheShippedRowTheEntryPanelDescribesItsDungeonAndClosesInIt) {
    // The shipped row has to be in place before the panel opens, as the description checked below
    // is built from it.
    useShippedDungeonRow(80020);
    fuben.openMainPanel();
    const auto desc = node<common::RichLabel>(fuben.getMainPanel().panel(), "desc");
    ASSERT_TRUE(desc);
    EXPECT_NE(desc->getString().find("月宫"), std::string::npos) << desc->getString();
    enterMoon();
    EXPECT_FALSE(fuben.getMainPanel().isOpen());
}

// The shipped map of the dungeon's scene is a dungeon map: a floor report there opens the screen.
TEST_F(FuBenCtrlTest, OnTheShippedMapTheFloorReportOpensTheScreen) {
    // The fixture's own map rows give way to the module the client ships.
    testing_support::ConfigTest::replaceTable("Map", Value::table());
    // Nothing below would mean anything with an empty map table, so a failed load ends the test
    // here.
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_map"));
    useShippedDungeonRow(80020);
    teamLedBy(8);
    enterMoon();
    EXPECT_TRUE(fuben.isMoonFuBenScene());
    floor(10);
    wait(0.6);
    ASSERT_TRUE(fuben.screen() && fuben.screen()->isOpen());
    EXPECT_EQ(fuben.screen()->floorInfo()["score"].toInt(), 10);
}

TEST_F(FuBenCtrlTest, OtherMessagesAndBrokenOnesChangeNothing) {
    floor(10);
    play(R"([{"send": 14508, "fields": {"from": 1, "cur_double": 2, "week_left_double": 3}}])");
    // A 13090 reply with code 0 shows its message as a toast and leaves the stored floor alone:
    // the score is still the 10 reported at the start.
    play(R"([{"send": 13090, "fields": {"code": 0, "msg": "怪物已被挑战"}}])");
    EXPECT_EQ(lastToast(), "怪物已被挑战");
    EXPECT_EQ(fuben.getData().getFuBenFloor()["score"].toInt(), 10);
    EXPECT_FALSE(fuben.accPanel());
    fuben.sender13090(12200);
    fuben.sender13089();
    ASSERT_EQ(requests(13090).size(), 1u);
    EXPECT_EQ(requests(13090)[0]["mon_id"].toInt(), 12200);
    EXPECT_EQ(requests(13089).size(), 1u);
}

}  // namespace
