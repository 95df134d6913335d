// The mid-autumn screen and its bars: the countdown and its shake, the score float, the star
// flight and the deal-out, the taps, the floor bar's tabs, and a screen built anew per opening.
#include <gtest/gtest.h>

#include <string>

#include "common/global_constants.h"
#include "common/node_utils.h"
#include "common/richlabel/rich_label.h"
#include "common/scrolling_value.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "config/config_color.h"
#include "engine/text/label.h"
#include "engine/widgets/text_atlas.h"
#include "game/actionfenmo/holiday_fixture.h"
#include "game/actionfuben/action_fuben_const.h"
#include "game/actionfuben/action_fuben_ctrl.h"
#include "game/actionfuben/action_fuben_floor_ui.h"
#include "game/actionfuben/action_fuben_mon_ui.h"
#include "game/actionfuben/action_fuben_screen.h"
#include "game/actionfuben/action_fuben_target_item.h"
#include "game/actionfuben/action_fuben_target_ui.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/edge_bars.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

// The server clock is set to this value and end times are sent relative to it, so a countdown does
// not depend on the machine's clock.
constexpr int64_t kNow = 2000000;

// Starts each test inside dungeon 80020 on map 5101, then feeds floor reports to the open screen.
// The first report of a run only sets the state; floats and star flights come from comparing a
// later report with the one before.
class FuBenBarsTest : public holiday_testing::HolidayTest {
  protected:
    void SetUp() override {
        // The base must run first: it puts dungeon 80020 and map 5101 into the config, and both
        // are entered below.
        HolidayTest::SetUp();
        net.setServerTime(kNow);
        teamLedBy(8);
        game::DungeonMgr::getInstance().enter(80020);
        enterMap(5101);
    }
    game::ActionFuBenCtrl& fuben = game::ActionFuBenCtrl::getInstance();

    // A floor report shown after its delay; stars by place (index 1, 2, 3 in that order).
    void floor(int64_t score, int64_t monIndex, std::vector<int64_t> stars = {0, 0, 0},
               int64_t endIn = 3600) {
        std::string list;
        // Places are numbered from 1 in one byte, so the 256th entry (i = 255) gets index 0.
        // Monsters alternate: odd places have 12200 and even places 12201, so with monIndex 2 the
        // current target is 12201.
        for (size_t i = 0; i < stars.size(); ++i)
            list += std::string(i ? "," : "") + R"({"index": )" + std::to_string((i + 1) % 256) +
                    R"(, "mon_bid": )" + std::to_string(12200 + static_cast<int64_t>(i % 2)) +
                    R"(, "star": )" + std::to_string(stars[i]) + "}";
        play(R"([{"send": 13089, "fields": {"end_time": )" + std::to_string(kNow + endIn) +
             R"(, "score": )" + std::to_string(score) + R"(, "mon_index": )" +
             std::to_string(monIndex) + R"(, "mon_list": [)" + list + "]}}]");
        // Outlasts the delay before a report is shown. It also uses up about half a second of the
        // countdown, so endIn = 200 leaves some 199 seconds when the test goes on.
        wait(0.55);
    }
    // This and the two accessors below follow pointers without a check, so they need an open
    // screen whose bars exist.
    game::ActionFuBenScreen& screen() { return *fuben.screen(); }
    game::ActionFuBenMonUI& panel() { return *screen().floorUi()->targetPanel(); }
    game::ActionFuBenTargetUi& targets() { return *screen().targetUi(); }
    std::string timeLine() { return panel().timeLine()->getString(); }
    // cells() keeps one slot per target, and a slot is null while its cell is too far from the
    // visible part to be made. Its size therefore counts targets, and this counts real cells.
    size_t madeCells() {
        size_t n = 0;
        for (const auto& c : targets().cells())
            n += c != nullptr;
        return n;
    }
    // Stars in flight are children of the UI layer rather than of the bar, so they are looked for
    // there by name.
    size_t flyingStars() {
        size_t n = 0;
        for (const auto& c : uiLayer()->getChildren())
            n += c->getName() == "flying_star";
        return n;
    }
};

TEST_F(FuBenBarsTest, TheCountdownTurnsRedAndShakesUnderThreeMinutesAndEnds) {
    floor(0, 1, {0, 0, 0}, 200);
    EXPECT_NE(timeLine().find(common::tranformC3bTostr(310)), std::string::npos) << timeLine();
    EXPECT_NE(timeLine().find("3分"), std::string::npos);
    EXPECT_FALSE(panel().shaking());
    // About 178 seconds remain after this: 200 less the 0.55 of floor() and these 21, just under
    // the 180 at which the colour changes and the shaking starts.
    wait(21);
    EXPECT_NE(timeLine().find(common::tranformC3bTostr(311)), std::string::npos) << timeLine();
    EXPECT_TRUE(panel().shaking());
    // Runs past the end by over a second, so both the closing text and the end of the shaking can
    // be seen.
    wait(180);
    EXPECT_EQ(timeLine(), "已结束");
    EXPECT_FALSE(panel().shaking());
    floor(0, 1, {0, 0, 0}, -5);
    EXPECT_EQ(timeLine(), "已结束") << "an end in the past";
}

TEST_F(FuBenBarsTest, AScoreRiseFloatsTheDifferenceAndRollsTheNumber) {
    floor(120, 1);
    EXPECT_FALSE(node(panel().shared_from_this(), "score_float")) << "the first record: no float";
    floor(120, 1);
    EXPECT_FALSE(node(panel().shared_from_this(), "score_float")) << "same score";
    floor(150, 1);
    auto num = node<engine::TextAtlas>(panel().shared_from_this(), "score_float");
    ASSERT_TRUE(num);
    // The text holds only the size of the change. A rise from 120 to 150 gives "/30" and a fall
    // from 150 to 100 gives "/50", so the atlas name is what tells the two apart.
    EXPECT_EQ(num->getString(), "/30");
    EXPECT_EQ(panel().floatAtlas(), "num_green");
    // Lets the first float fade and be removed. Otherwise the lookup after the next report could
    // find the old node instead of the new one.
    wait(3);
    EXPECT_EQ(panel().score()->getString(), "150");
    EXPECT_FALSE(node(panel().shared_from_this(), "score_float")) << "removed after its fade";
    floor(100, 1);
    num = node<engine::TextAtlas>(panel().shared_from_this(), "score_float");
    ASSERT_TRUE(num);
    EXPECT_EQ(num->getString(), "/50");
    EXPECT_EQ(panel().floatAtlas(), "num_red");
}

TEST_F(FuBenBarsTest, TheScoreStandsInItsOwnColourWithoutAnOutline) {
    floor(120, 1);
    const auto score = node<engine::Label>(panel().shared_from_this(), "score");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->getTextColor(), config::ConfigColor::labelColor(310));
    EXPECT_FALSE(score->isOutlineEnabled());
}

TEST_F(FuBenBarsTest, ABeatenTargetsStarsFlyIntoItsCell) {
    // Place 1 already has two stars here, yet nothing flies, because there is no earlier report to
    // compare with.
    floor(10, 2, {2, 0, 0});
    EXPECT_EQ(flyingStars(), 0u);
    // The current target moves from 2 to 3 and place 2 now has three stars, so three fly to
    // cells()[1]. The cell shows none until they land, or they would be seen twice.
    floor(20, 3, {2, 3, 0});
    EXPECT_EQ(flyingStars(), 3u);
    ASSERT_EQ(targets().cells().size(), 3u);
    EXPECT_TRUE(targets().cells()[1]->shownStars().empty()) << "hidden while they fly";
    wait(2);
    EXPECT_EQ(flyingStars(), 0u);
    EXPECT_EQ(
        targets().cells()[1]->shownStars(),
        (std::vector<std::string>{"actionfuben_star", "actionfuben_star", "actionfuben_star"}));
    EXPECT_EQ(targets().cells()[2]->shownStars(), (std::vector<std::string>{"actionfuben_unstar"}));
    // Target 3 is left with 0 stars, so moving on to 4 starts no flight. Place 2 keeps its three
    // stars and does not send them again.
    floor(20, 4, {2, 3, 0});
    EXPECT_EQ(flyingStars(), 0u) << "the target left without stars: nothing flies";
}

TEST_F(FuBenBarsTest, AFreshRunDealsTheCellsOutFromTheFirstPlace) {
    floor(0, 1);
    ASSERT_EQ(targets().cells().size(), 3u);
    // The third cell is still at the first place's 50 when floor() returns. After the deal-out it
    // stands two steps of 70 further on, at 50 + 2 * 70 = 190.
    EXPECT_DOUBLE_EQ(targets().cells()[2]->getPositionX(), 50);
    wait(0.4);
    EXPECT_DOUBLE_EQ(targets().cells()[2]->getPositionX(), 190);
    // Moving to target 2 makes this a run under way, so the cells must stay where they are instead
    // of being dealt out again.
    floor(0, 2);
    EXPECT_DOUBLE_EQ(targets().cells()[2]->getPositionX(), 190) << "no deal-out mid-run";
}

TEST_F(FuBenBarsTest, TapsNameTheCurrentTarget) {
    // Place 2 is current and has monster 12201. The first cell, tapped next, has 12200, so a toast
    // naming the tapped cell's monster would fail.
    floor(0, 2);
    tap(targets().cells()[0].get());
    EXPECT_EQ(lastToast(), "请按照顺序在场景中寻找<div fontcolor=" + game::targetColour(12201) +
                               ">桂花仙</div>挑战！")
        << "the current target, whichever cell is tapped";
    tapNamed(panel().shared_from_this(), "strip");
    EXPECT_EQ(lastToast(),
              "请在场景中寻找<div fontcolor=" + game::targetColour(12201) + ">桂花仙</div>挑战！");
    EXPECT_EQ(
        panel().targetLine()->getString(),
        "寻找并击败 <div fontcolor=" + game::targetColour(12201) + " href=12201 >桂花仙</div>");
    tapNamed(panel().shared_from_this(), "rank_btn");
    EXPECT_EQ(callsOf("RankCtrl.openMainView"),
              (std::vector<std::string>{"RankCtrl.openMainView LocalRank 420"}));
    tapNamed(targets().shared_from_this(), "rules_btn");
    EXPECT_EQ(callsOf("WeddingCtrl.showDetail").size(), 1u);
}

// The floor bar stands against the right edge, six points inside the visible area, its top 193
// below the screen's; folded by its arrow, its panel lies wholly past the edge.
TEST_F(FuBenBarsTest, TheFloorBarStandsAtTheRightEdgeAndFoldsOffIt) {
    floor(0, 1);
    const auto bar = screen().floorUi();
    ASSERT_TRUE(bar);
    edge_bars::expectAtRightEdge(*bar, 6);
    const auto& g = common::GlobalConstants::getInstance();
    // The box is measured from the bottom of the screen, so the lower edge is the screen height
    // less the offset of the top and less the bar's own height.
    EXPECT_NEAR(testing_support::screenBox(*bar).getMinY(),
                g.SCREEN_HEIGHT - 193 / g.SCALE_RATE - game::ActionFuBenFloorUi::kHeight, 0.5);
    const auto holder = node(bar, "holder");
    ASSERT_TRUE(holder);
    tapNamed(bar, "arrow");
    // Gives the fold time to finish, as the positions are only right once the panel has stopped
    // moving.
    wait(0.25);
    edge_bars::expectFoldedAway(*holder);
    tapNamed(bar, "arrow");
    wait(0.25);
    edge_bars::expectAtRightEdge(*holder, 6);
}

// On every screen width the floor bar stands 6 inside the right edge and hangs its scaled
// height below its top, a finger on each tab and on the arrow does what it says, none of them
// lies under the dungeon's leave button, and that button still asks and leaves.
TEST_F(FuBenBarsTest, AFingerReachesTheTabsTheArrowAndTheLeaveButtonOnEveryWidth) {
    // Gives the arrow a picture of a known size, 40 by 52, and writes it before any bar is built
    // in the loop.
    testing_support::writePng(writableDir() / "resource" / "sidebar" / "sidebar_arrow.png", 40, 52);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // Leaves the dungeon map before the width changes and enters it again after, so each pass
        // tests bars laid out for its own width instead of ones left from the pass before.
        enterMap(1001);
        edge_bars::ScreenWidth wide(width);
        game::DungeonMgr::getInstance().enter(80020);
        enterMap(5101);
        floor(0, 1);
        const auto bar = screen().floorUi();
        ASSERT_TRUE(bar);
        const auto& g = common::GlobalConstants::getInstance();
        edge_bars::expectAtRightEdge(*bar, 6);
        // Measures the top edge here, which holds whatever height the bar is scaled to on this
        // width.
        EXPECT_NEAR(testing_support::screenBox(*bar).getMaxY(),
                    g.SCREEN_HEIGHT - 193 / g.SCALE_RATE, 0.5)
            << "its top";
        const auto leave = game::DungeonMgr::getInstance().exitIcon();
        ASSERT_TRUE(leave);
        edge_bars::expectNoneOnSceneUnder(*leave);
        const auto named = [&bar](const char* name) { return bar->findDescendantByName(name); };
        edge_bars::expectFingerWorks(
            {named("tab_1"), named("tab_2"), named("arrow"), named("holder"), named("floor"),
             [bar] { return bar->getCurIndex(); }, [this](double s) { wait(s); }, 6});

        // A member of the team is asked whether to leave the team, which leaves the dungeon.
        const size_t left = sent(13001) + sent(13210);
        // The press goes through the leave button itself, after the tabs and arrow were used, so
        // it also shows that the bar left nothing lying over it.
        edge_bars::fingerOn(*leave);
        ASSERT_TRUE(edge_bars::confirmQuestion("是否退出队伍？"));
        wait(0.1);
        // Either request may carry the leave, so their sum is compared: exactly one more must go
        // out, neither none nor both.
        EXPECT_EQ(sent(13001) + sent(13210), left + 1) << "the yes leaves";
        enterMap(1001);
    }
}

TEST_F(FuBenBarsTest, TheTeamTabHidesTheTargetPanelAndItsRetapOpensTheTeam) {
    floor(0, 1);
    const auto bar = screen().floorUi();
    // The first tap on the team tab only switches to it and hides the target panel. The second
    // finds it already chosen and opens the team window, which is why the calls are checked after
    // each tap.
    tap(bar->tabBar()->getBtnByIndex(2)->getRoot().get());
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty());
    tap(bar->tabBar()->getBtnByIndex(2)->getRoot().get());
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    tap(bar->tabBar()->getBtnByIndex(1)->getRoot().get());
    EXPECT_TRUE(panel().isVisible());
    tap(bar->tabBar()->getBtnByIndex(1)->getRoot().get());
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u) << "a floor tab re-tap opens nothing";
}

TEST_F(FuBenBarsTest, AReportRedrawsTheOpenScreenAndAReopenedOneStartsAfresh) {
    floor(10, 2, {1, 0, 0});
    // Keeping the bar here lets the test tell a redraw, which has the same object, from a new
    // opening, which has another.
    const auto bar = screen().floorUi();
    floor(30, 2, {1, 0, 0});
    EXPECT_EQ(screen().floorUi(), bar) << "redrawn, not rebuilt";
    enterMap(1001);
    EXPECT_FALSE(screen().isOpen());
    game::DungeonMgr::getInstance().enter(80020);
    enterMap(5101);
    // Against the report from before leaving, this would float 30 points and fly two stars to
    // place 2. Neither may happen, so the reopened screen must not remember the old score or
    // stars.
    floor(60, 3, {1, 2, 0});
    ASSERT_TRUE(screen().isOpen());
    EXPECT_NE(screen().floorUi(), bar);
    EXPECT_FALSE(node(panel().shared_from_this(), "score_float")) << "no float on the first record";
    EXPECT_EQ(flyingStars(), 0u) << "no flight on the first record";
    EXPECT_EQ(targets().cells()[1]->shownStars().size(), 2u);
}

// A floor report as long as a list can be keeps every target its one-byte index numbers and
// makes only the cells near the part of the row shown.
TEST_F(FuBenBarsTest, AFloorReportOfEveryTargetAListCanCarryMakesABoundedBar) {
    std::string list;
    // 65535 is the largest count two bytes can hold. Indexes run from 1 to 255 and start over, so
    // i = 254 gives 255 and i = 255 gives 1. The repeats are not merged: the row stops at 256
    // places.
    for (int i = 0; i < 65535; ++i)
        list += std::string(i ? "," : "") + R"({"index": )" + std::to_string(i % 255 + 1) +
                R"(, "mon_bid": 12200, "star": 0})";
    play(R"([{"send": 13089, "fields": {"end_time": )" + std::to_string(kNow + 3600) +
         R"(, "score": 0, "mon_index": 1, "mon_list": [)" + list + "]}}]");
    wait(0.55);
    EXPECT_EQ(targets().cells().size(), 256u);
    EXPECT_LE(madeCells(), 40u) << "three screens of cells at the most";
}

// The targets run on 70 apart past the bar's own five as far as the screen reaches: those stand
// where the bar lays them and no finger moves the row; one past the screen's edge scrolls it.
TEST_F(FuBenBarsTest, TargetsTheScreenHoldsStandStillPastTheBar) {
    floor(0, 1, std::vector<int64_t>(7, 0));
    wait(1);  // the cells dealt out
    ASSERT_EQ(targets().cells().size(), 7u);
    // This reference is used again after the second floor report, which works because a report
    // redraws the open screen and keeps its bar.
    const auto& row = targets().row();
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(targets().cells()[i]) << i;
        EXPECT_DOUBLE_EQ(targets().cells()[i]->getPositionX(), 50 + 70.0 * static_cast<double>(i));
        // The right edge of the cell's step of 70. One point inside it must still hit the row, so
        // the cell is wholly within the part that takes touches.
        const double right = targets().cells()[i]->convertToWorldSpace({70, 0}).x;
        EXPECT_TRUE(row->hitTest({right - 1, testing_support::centreOf(*row).y})) << "shown " << i;
    }
    const engine::Vec2 before = row->getInnerContainerPosition();
    testing_support::dragFrom(*targets().cells()[0], {-150, 0});
    // Lets the row come to rest before its position is read; a row still moving or springing back
    // would give a chance value.
    testing_support::settle(*row);
    EXPECT_EQ(row->getInnerContainerPosition(), before);

    // Forty targets take 40 * 70 = 2800 points, more than the screen shows, so the same drag that
    // left seven in place now has to move the row.
    floor(0, 1, std::vector<int64_t>(40, 0));
    wait(1);
    ASSERT_TRUE(targets().cells()[0]);
    testing_support::dragFrom(*targets().cells()[0], {-150, 0});
    testing_support::settle(*row);
    EXPECT_NE(row->getInnerContainerPosition(), before) << "past the screen it scrolls";
}

// A run of as many targets as the one-byte index numbers keeps them all: the row scrolls to the
// last, which shows its own stars, and comes back to the first.
TEST_F(FuBenBarsTest, EveryTargetOfAFullRowIsReachedByScrollingTheBar) {
    std::vector<int64_t> stars(256, 0);
    // The last two places get different star counts, so the cells made at the far end can be told
    // from each other and from the empty ones.
    stars[254] = 2;
    stars[255] = 3;
    floor(0, 255, stars);
    ASSERT_EQ(targets().cells().size(), 256u);
    ASSERT_TRUE(targets().cells()[0]);
    // The current target is 255, yet the row still rests at its start: a report does not scroll it
    // to the target.
    EXPECT_DOUBLE_EQ(targets().cells()[0]->getPositionX(), 50) << "the first cell where it was";
    EXPECT_FALSE(targets().cells()[255]) << "far from the part shown";
    EXPECT_LE(madeCells(), 40u);
    testing_support::dragToEnd(*targets().row(), {-500, 0});
    wait(0.1);
    ASSERT_TRUE(targets().cells()[255]) << "the last target, reached by scrolling";
    // The 256th target has index 0 since (255 + 1) % 256 is 0. The fallback of -1 keeps a missing
    // index from passing as that 0.
    EXPECT_EQ(targets().cells()[255]->info()["index"].toInt(-1), 0);
    EXPECT_EQ(targets().cells()[255]->shownStars().size(), 3u);
    EXPECT_EQ(targets().cells()[254]->shownStars().size(), 2u);
    EXPECT_FALSE(targets().cells()[0]) << "the first cells went";
    EXPECT_LE(madeCells(), 40u);
    testing_support::dragToEnd(*targets().row(), {500, 0});
    wait(0.1);
    ASSERT_TRUE(targets().cells()[0]);
    EXPECT_EQ(targets().cells()[0]->shownStars(), (std::vector<std::string>{"actionfuben_unstar"}));
}

}  // namespace
