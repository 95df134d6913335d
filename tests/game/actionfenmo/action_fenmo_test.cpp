// The seal-demon dungeon: the floor report and the bar it keeps, the scene rule, the bar's
// tabs, team list and slide, the kill target and the patrol toggle, and the entry panel.
#include <gtest/gtest.h>

#include <string>

#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/actionfenmo/action_fengmo_mon_ui.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"
#include "game/actionfenmo/action_fenmo_data.h"
#include "game/actionfenmo/action_fenmo_floor_ui.h"
#include "game/actionfenmo/action_fenmo_panel.h"
#include "game/actionfenmo/holiday_fixture.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/fb_auto_node.h"
#include "game/edge_bars.h"
#include "game/team/team_side_bar_item.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

// Drives the dungeon's controller with reports, map changes and taps, and reads the result off the
// bar. The helpers fetch the bar anew on each call, because a map change can remove it and a later
// report makes another.
class FenMoTest : public holiday_testing::HolidayTest {
  protected:
    game::ActionFenMoCtrl& fenmo = game::ActionFenMoCtrl::getInstance();

    // Plays one 18833 report for dungeon 80010 with a single target. The floor travels as "index",
    // and done and total become the counter, so report(1, 12200, 2, 5) shows 2/5.
    void report(int64_t floor, int64_t mon, int64_t done, int64_t total) {
        play(R"([{"send": 18833, "fields": {"dungeon_bid": 80010, "index": )" +
             std::to_string(floor) + R"(, "type": 1, "mon_list": [{"mon_bid": )" +
             std::to_string(mon) + R"(, "finish_num": )" + std::to_string(done) + R"(, "total": )" +
             std::to_string(total) + R"(}], "rest_time": 0, "reward_flag": 0}}])");
    }
    // Empty while no bar stands, which tests use to check that it is gone; mon() and the tap
    // helpers need a report first.
    std::shared_ptr<game::ActionFenMoFloorUi> bar() { return fenmo.floorUi(); }
    game::ActionFengMoMonUI& mon() { return *bar()->getMonUi(); }
    std::string tabLabel(int i) {
        auto tab = bar()->tabBar()->getBtnByIndex(i);
        return tab && tab->getLabel() ? tab->getLabel()->getString() : "<none>";
    }
    void tapTab(int i) { tap(bar()->tabBar()->getBtnByIndex(i)->getRoot().get()); }
    void tapArrow() { tapNamed(bar(), "arrow"); }
    // The holder is the part that slides: 0 in its place, kWidth + 20 when it is out.
    double holderX() { return node(bar(), "holder")->getPositionX(); }
};

TEST_F(FenMoTest, AReportMakesOneBarThatEachReportRedraws) {
    report(1, 12200, 2, 5);
    ASSERT_TRUE(bar());
    EXPECT_EQ(bar()->getParent(), uiLayer().get()) << "the views layer";
    EXPECT_EQ(tabLabel(1), "第一层");
    // An unfinished count is written in red, and the name comes from the monster's record, not
    // from the report.
    EXPECT_EQ(mon().killLine()->getString(),
              "<div>击杀  </div><div fontcolor=#fce54a>月兔精   </div>"
              "<div fontcolor=#ff0000>2/5</div>");
    EXPECT_EQ(mon().floorText()->getString(), "疯狂的汨罗水将，越战越勇，越战越狂！");
    EXPECT_FALSE(mon().hasStamp());
    // Keeps the first bar alive, so a new bar could not turn up at the same address and pass for
    // the old one.
    const auto first = bar();
    // 4 of 4 is a finished target, which brings the stamp; the 0 of 3 that follows has to remove
    // it from the same bar.
    report(3, 12201, 4, 4);
    EXPECT_EQ(bar(), first) << "one bar";
    EXPECT_EQ(tabLabel(1), "第三层");
    EXPECT_TRUE(mon().hasStamp()) << "done: stamp";
    report(4, 12200, 0, 3);
    EXPECT_FALSE(mon().hasStamp()) << "the next floor takes it off";
    EXPECT_EQ(mon().getMonBid(), 12200);
}

TEST_F(FenMoTest, TheTargetHeadingFloorTextAndEntryHeadingAreWhite) {
    const engine::Color4B white{255, 255, 255, 255};
    report(1, 12200, 2, 5);
    // Both labels exist only once a report has made the bar, hence the report above.
    for (const char* name : {"heading", "floor_text"}) {
        const auto label = node<engine::Label>(bar(), name);
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->getTextColor(), white) << name;
    }
    fenmo.openMainPanel();
    const auto title = node<engine::Label>(fenmo.getMainPanel().panel(), "label");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "副本描述");
    EXPECT_EQ(title->getTextColor(), white);
}

TEST_F(FenMoTest, TargetsWithoutRecordsOrTextsShowNothingOfThem) {
    // Each case lacks one thing: monster 99999 has no record, and floor 6 has no text. The other
    // part must still show.
    struct Case {
        int64_t floor, mon;
        bool killLine;
        std::string text;
    };
    for (const Case& c : {Case{2, 99999, false, "汨罗龙女的前排护花使者们坚挺无比，小心应对！"},
                          Case{6, 12200, true, ""}}) {
        // 5 of 5 is finished in both cases, so a missing stamp can only come from the missing
        // record.
        report(c.floor, c.mon, 5, 5);
        EXPECT_EQ(!mon().killLine()->getString().empty(), c.killLine) << c.floor;
        EXPECT_EQ(mon().hasStamp(), c.killLine) << "no monster record: no stamp";
        EXPECT_EQ(mon().floorText()->getString(), c.text);
    }
    // Floor 1 does have a text, as the first test shows, yet with an empty target list neither
    // line may remain from the case before.
    play(R"([{"send": 18833, "fields": {"dungeon_bid": 80010, "index": 1, "mon_list": []}}])");
    EXPECT_TRUE(mon().killLine()->getString().empty());
    EXPECT_TRUE(mon().floorText()->getString().empty());
}

TEST_F(FenMoTest, TheSceneRuleClosesThePanelInADungeonAndTheBarOutside) {
    fenmo.openMainPanel();
    ASSERT_TRUE(fenmo.getMainPanel().isOpen());
    // Map 5001 counts as a dungeon. No report has come yet, so only the entry panel is affected.
    enterMap(5001);
    EXPECT_FALSE(fenmo.getMainPanel().isOpen()) << "a dungeon map closes the entry panel";
    EXPECT_TRUE(fenmo.isFuBenScene());
    report(1, 12200, 0, 5);
    // Entering a dungeon map with a bar already up must not take it down.
    enterMap(5001);
    EXPECT_TRUE(bar()) << "another dungeon map keeps the bar";
    enterMap(1001);
    EXPECT_FALSE(bar());
    EXPECT_TRUE(fenmo.getData().getSceneInfo().isTable()) << "the report is kept";
    EXPECT_FALSE(fenmo.isFuBenScene());
    // The bar hangs on the report alone; the map is checked when it is entered, so the bar stays
    // until the next map change.
    report(2, 12200, 0, 5);
    EXPECT_TRUE(bar()) << "a report outside a dungeon makes the bar too";
    enterMap(7777);
    EXPECT_FALSE(bar()) << "a map without a record is no dungeon map";
}

TEST_F(FenMoTest, TabsKeepTheFloorTitleAndTheTeamTabOpensTheTeamOnARetap) {
    // The team is known before the bar is made, so its rows are filled without waiting for an
    // answer.
    teamLedBy(7);
    report(2, 12200, 0, 5);
    EXPECT_EQ(bar()->getCurIndex(), 1);
    ASSERT_EQ(bar()->teamRows().size(), 2u) << "the list fills from the team data";
    EXPECT_TRUE(node(bar()->teamRows()[0], "leader")->isVisible()) << "member 7 leads";
    EXPECT_FALSE(node(bar()->teamRows()[1], "leader")->isVisible());
    tapTab(2);
    EXPECT_EQ(bar()->getCurIndex(), 2);
    // The tap that switches to the team tab and the one that opens the team view must stay apart:
    // only a tap on the tab already chosen opens it.
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty()) << "a first tap only switches";
    EXPECT_EQ(tabLabel(1), "第二层");
    EXPECT_FALSE(node(bar(), "bg")->isVisible()) << "team tab with members: no dark background";
    tapTab(2);
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    // Tab 1 shows the floor as its title; switching to the other tab and tapping there again must
    // not reset it.
    EXPECT_EQ(tabLabel(1), "第二层");
    tapTab(1);
    tapTab(1);
    EXPECT_EQ(tabLabel(1), "第二层");
    EXPECT_TRUE(node(bar(), "bg")->isVisible());
    EXPECT_TRUE(node(bar(), "floor")->isVisible());
    // The two pages exclude each other: going back to the floor page hides the team page.
    EXPECT_FALSE(node(bar(), "team")->isVisible());
}

TEST_F(FenMoTest, AnEmptyTeamShowsTheBackgroundAndATapReachesTheOwnRowOnly) {
    report(1, 12200, 0, 5);
    // With no team data the bar asks for it once, and the list stays empty until the team arrives.
    EXPECT_EQ(requests(13200).size(), 1u) << "no team data yet: asked";
    tapTab(2);
    EXPECT_TRUE(node(bar(), "bg")->isVisible()) << "no member row yet";
    teamLedBy(8);
    EXPECT_FALSE(node(bar(), "bg")->isVisible());
    ASSERT_EQ(bar()->teamRows().size(), 2u);
    // Whatever a row offers as its action, a tap on the list runs the own role's alone, once,
    // wherever on the list it lands.
    std::vector<int64_t> ran;
    for (const auto& node : bar()->teamRows()) {
        const auto row = std::dynamic_pointer_cast<game::TeamSideBarItem>(node);
        ASSERT_TRUE(row);
        // Every row gets a callback that notes its own member's id, so the list shows whose action
        // ran and how often.
        row->clickEventFn = [&ran](const Value& member) {
            ran.push_back(member["member_id"].toInt());
        };
    }
    const auto list = node(bar(), "member_list");
    // Each member row stands whole inside the member list.
    const auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(list);
    ASSERT_TRUE(scroll);
    for (const auto& row : bar()->teamRows()) {
        // Checked against both boxes: a row could lie inside the scrolled content and still be cut
        // off by the visible area.
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*row),
                                    testing_support::screenBox(*scroll->getInnerContainer())));
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*row),
                                            testing_support::screenBox(*scroll)));
    }
    // The points are worked out before any tap: one on the list's empty part and one on each row.
    const std::vector<std::pair<const char*, engine::Vec2>> taps = {
        {"below the rows", list->convertToWorldSpace({20, 10})},
        {"on the own row", bar()->teamRows()[0]->convertToWorldSpace({40, 30})},
        {"on the team-mate's row", bar()->teamRows()[1]->convertToWorldSpace({40, 30})},
    };
    for (const auto& [where, point] : taps) {
        // Cleared for each tap, so that {7} means exactly one call, and the own role's.
        ran.clear();
        engine::EventDispatcher::getInstance().tap(point);
        EXPECT_EQ(ran, (std::vector<int64_t>{7})) << where;
    }
}

TEST_F(FenMoTest, TheArrowSlidesOnceWhileASlideRuns) {
    report(1, 12200, 0, 5);
    tapArrow();
    tapArrow();
    wait(0.25);
    // If the second tap had counted, the slide would have turned back and the holder would not be
    // at its outer place.
    EXPECT_DOUBLE_EQ(holderX(), game::ActionFenMoFloorUi::kWidth + 20) << "moved once, out";
    // The arrow's scale follows the side: 1 while the panel is out, -1 while it is in place.
    EXPECT_DOUBLE_EQ(node(bar(), "arrow")->getScaleX(), 1);
    tapArrow();
    wait(0.25);
    EXPECT_DOUBLE_EQ(holderX(), 0);
    EXPECT_DOUBLE_EQ(node(bar(), "arrow")->getScaleX(), -1) << "mirrored back";
}

// The bar stands against the right edge, one point inside the visible area, its top 186 below
// the screen's; folded, its panel lies wholly past the edge, and it comes back to its place.
TEST_F(FenMoTest, TheBarStandsAtTheRightEdgeAndFoldsOffIt) {
    report(1, 12200, 0, 5);
    ASSERT_TRUE(bar());
    edge_bars::expectAtRightEdge(*bar(), 1);
    const auto& g = common::GlobalConstants::getInstance();
    // The box's lower edge: the screen height less the top gap, less the bar's height. The gap of
    // 186 is divided by SCALE_RATE, so a rate of 2 would make it 93.
    EXPECT_NEAR(testing_support::screenBox(*bar()).getMinY(),
                g.SCREEN_HEIGHT - 186 / g.SCALE_RATE - game::ActionFenMoFloorUi::kHeight, 0.5);
    tapArrow();
    wait(0.25);
    // Measured on the holder, since that is what slides away.
    edge_bars::expectFoldedAway(*node(bar(), "holder"));
    tapArrow();
    wait(0.25);
    edge_bars::expectAtRightEdge(*node(bar(), "holder"), 1);
}

// On every screen width the bar hangs its scaled height below its top, a finger on each tab
// and on the arrow does what it says, none of them lies under the dungeon's leave button, and
// that button still asks and leaves.
TEST_F(FenMoTest, AFingerReachesTheTabsTheArrowAndTheLeaveButtonOnEveryWidth) {
    testing_support::writePng(writableDir() / "resource" / "sidebar" / "sidebar_arrow.png", 40, 52);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // An ordinary map takes the bar down, so the report below builds a new one for this width.
        enterMap(1001);
        edge_bars::ScreenWidth screen(width);
        enterMap(5001);
        report(1, 12200, 0, 5);
        ASSERT_TRUE(bar());
        const auto& g = common::GlobalConstants::getInstance();
        edge_bars::expectAtRightEdge(*bar(), 1);
        // The upper edge is compared here, because the scaled height makes the lower one vary.
        EXPECT_NEAR(testing_support::screenBox(*bar()).getMaxY(),
                    g.SCREEN_HEIGHT - 186 / g.SCALE_RATE, 0.5)
            << "its top";
        const auto leave = game::DungeonMgr::getInstance().exitIcon();
        ASSERT_TRUE(leave);
        edge_bars::expectNoneOnSceneUnder(*leave);
        // Hands over the tabs, the arrow and the pages, with one function that reads the chosen
        // tab and one that lets time pass.
        edge_bars::expectFingerWorks({node(bar(), "tab_1"), node(bar(), "tab_2"),
                                      node(bar(), "arrow"), node(bar(), "holder"),
                                      node(bar(), "floor"), [this] { return bar()->getCurIndex(); },
                                      [this](double s) { wait(s); }});

        // Requests add up over the widths, so the count before the tap is kept and one more is
        // expected after it.
        const size_t left = sent(13001);
        edge_bars::fingerOn(*leave);
        // The leave button only asks; nothing may be sent until this question is found and
        // confirmed.
        ASSERT_TRUE(edge_bars::confirmQuestion("是否要退出副本？"));
        wait(0.1);
        EXPECT_EQ(sent(13001), left + 1) << "the yes leaves";
        // Leaves the dungeon while this width is still set, before the guard ends with the loop
        // body.
        enterMap(1001);
    }
}

TEST_F(FenMoTest, OnlyATeamLeaderSwitchesThePatrol) {
    report(1, 12200, 0, 5);
    const auto label = [this] { return mon().autoButton()->getLabel()->getString(); };
    struct Case {
        int64_t leader;  // 0: no team
        bool patrols;
    };
    // The order matters: a team once sent stays, so the case without one has to come first, and
    // the leader's case last, since it leaves the patrol on.
    for (const Case& c : {Case{0, false}, Case{8, false}, Case{7, true}}) {
        if (c.leader) teamLedBy(c.leader);
        tap(mon().autoNode().get());
        // Both the patrol's state and the button's text are checked, so the label can't claim a
        // patrol that is not running.
        EXPECT_EQ(game::AutoFight::getInstance().isAuto(), c.patrols) << c.leader;
        EXPECT_EQ(label(), c.patrols ? "取消自动" : "自动寻路");
        if (!c.patrols) {
            EXPECT_EQ(lastToast(), "不是队长不能够寻路！");
        }
    }
}

TEST_F(FenMoTest, OnTheShippedRowTheEntryPanelDescribesItsDungeon) {
    // The row has to be in place before the panel opens and reads its description.
    useShippedDungeonRow(80010);
    fenmo.openMainPanel();
    const auto desc = node<common::RichLabel>(fenmo.getMainPanel().panel(), "desc");
    ASSERT_TRUE(desc);
    EXPECT_NE(desc->getString().find("妖魔"), std::string::npos) << desc->getString();
}

TEST_F(FenMoTest, TheEntryPanelShowsItsDungeonAndEntersIt) {
    fenmo.openMainPanel(80002);
    game::ActionFenMoPanel& panel = fenmo.getMainPanel();
    EXPECT_EQ(panel.curDungBid(), 80002);
    auto pic = node<engine::ImageView>(panel.panel(), "picture");
    ASSERT_TRUE(pic);
    // The picture's number need not be the dungeon's own: 80002 uses the file of 80001.
    EXPECT_EQ(game::ActionFenMoPanel::pictureOf(80002), "resource/dungeon/fengmo/80001.jpg");
    panel.close();
    // Without an id the panel falls back to 80010 and must not keep the 80002 of the opening
    // before.
    fenmo.openMainPanel();
    EXPECT_EQ(fenmo.getMainPanel().curDungBid(), 80010);
    EXPECT_EQ(node<common::RichLabel>(fenmo.getMainPanel().panel(), "desc")->getString(),
              "封魔试炼");
    tapNamed(fenmo.getMainPanel().panel(), "team_btn");
    EXPECT_EQ(callsOf("TeamCtrl.openView"), (std::vector<std::string>{"TeamCtrl.openView 3 9"}));
    tapNamed(fenmo.getMainPanel().panel(), "rank_btn");
    EXPECT_EQ(callsOf("RankCtrl.openMainView"),
              (std::vector<std::string>{"RankCtrl.openMainView LocalRank 417"}));
    tapNamed(fenmo.getMainPanel().panel(), "enter_btn");
    ASSERT_EQ(requests(13000).size(), 1u);
    // The request names the dungeon the panel shows now, not the one it was first opened with.
    EXPECT_EQ(requests(13000)[0]["dung_bid"].toInt(), 80010);
}

}  // namespace
