// The side bar inside a tower floor: what a 13032 draws, the redraw after a won fight, the
// patrol button's rules, folding, the team tab and the link back to the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "config/config_color.h"
#include "engine/core/screen_dump.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/demontower/tower_fixture.h"
#include "game/dungeon/auto_fight.h"
#include "game/game_events.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

// Every test starts on map 21000 with the team window's link recorded, and most then play a 13032
// through record() before they read the bar. Its controls are reached through side(), while what
// the server does is played in as messages.
class TowerSideTest : public tower_testing::TowerTest {
  protected:
    // The link is recorded before the map is entered, so a call made while the bar comes up would
    // be counted too. The team tab test relies on this when it expects no call after the first
    // choice of the tab.
    void SetUp() override {
        TowerTest::SetUp();
        recordLink("TeamCtrl.openTeamView");
        enterMap(21000);
    }
    // Dereferences without a check, so it may be used only while the bar exists. Entering map 1001
    // removes the bar; a test that goes there has to ask tower.getSideUi() itself and must not
    // keep this reference across the change.
    game::DemonTowerSideUI& side() { return *tower.getSideUi(); }
    // Plays a 13032 for tower 40001 with one boss, 18201. record(1, 2) sends kill_num 1 and
    // max_num 2, which the bar draws as 击杀1/2; the floor is 1 unless a third argument names
    // another.
    void record(int64_t kills, int64_t max, int64_t floor = 1) {
        play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": )" + std::to_string(floor) +
             R"(, "BossList": [{"boss_bid": 18201, "kill_num": )" + std::to_string(kills) +
             R"(, "max_num": )" + std::to_string(max) + "}]}}]");
    }
    engine::Color4B bossColor() { return side().boss_label->getTextColor(); }
    game::AutoFight& patrol() { return game::AutoFight::getInstance(); }
};

TEST_F(TowerSideTest, ARecordDrawsTheFloorTheBossAndItsRewards) {
    // One drop with an item record and one without.
    game::DemonTowerCtrl::getTowerConfig(40001, 1).set("drop_show",
                                                       Value::array({Value(10001), Value(999999)}));
    // The drop list has to be set before this message, because the reward cells are made from it
    // when the record is drawn. Of 10001 and 999999 only the first has an item record, so one cell
    // is expected and not two.
    record(0, 1);
    EXPECT_EQ(side().title_label->getString(), "镇妖塔-第一层");
    EXPECT_EQ(side().boss_label->getString(), "首领18201（击杀0/1）");
    EXPECT_EQ(bossColor(), config::ConfigColor::labelColor(311));
    EXPECT_EQ(side().desc_label->getString(), "强盗首领，为了抢夺镇妖塔的灵玉而出现在此");
    EXPECT_EQ(side().drop_list.size(), 1u);
    // The reward cell stands whole inside the reward row.
    const auto* row = side().drop_scroll.get();
    // The height is held against the row itself but the width against its inner container: the row
    // scrolls sideways, so a cell may lie past the visible width, yet it must never be cut at the
    // top or bottom.
    const engine::Rect cell = side().drop_list[0]->getRootWnd()->getBoundingBox();
    EXPECT_GE(cell.getMinX(), 0);
    EXPECT_GE(cell.getMinY(), 0);
    EXPECT_LE(cell.getMaxY(), row->getContentSize().height);
    EXPECT_LE(cell.getMaxX(), row->getInnerContainerSize().width + 0.5);
    record(1, 1, 2);
    EXPECT_EQ(bossColor(), config::ConfigColor::labelColor(310)) << "all killed: green";
    EXPECT_EQ(side().title_label->getString(), "镇妖塔-第二层");

    // A floor without a record and without a boss, played over the drawn 1/1. The boss text stays
    // from the record before, the rewards are emptied, and the title writes the number in digits
    // where floors 1 and 2 had a Chinese numeral.
    play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": 12, "BossList": []}}])");
    EXPECT_EQ(side().boss_label->getString(), "首领18201（击杀1/1）") << "no boss keeps it";
    EXPECT_TRUE(side().drop_list.empty()) << "no floor record, no rewards";
    EXPECT_EQ(side().title_label->getString(), "镇妖塔-第12层");
}

// The "查看布阵" link follows the boss text as drawn, not over its end.
TEST_F(TowerSideTest, TheLineUpLinkFollowsTheBossText) {
    record(0, 1);
    ASSERT_FALSE(side().boss_label->getString().empty());
    // The right edge comes from the label's measured box, so the link has to move with the length
    // of the text; a fixed place would fail here for a longer or shorter boss name.
    EXPECT_NEAR(side().form_link_box->getPositionX(), side().boss_label->getBoundingBox().getMaxX(),
                1);
}

// The info panel: the trial picture under it, the floor title on its strip and three separator
// lines between the sections.
TEST_F(TowerSideTest, TheInfoPanelHasItsTitleStripAndThreeSeparators) {
    const auto res = writableDir() / "resource";
    testing_support::writePng(res / "bg" / "trial_bg.png");
    testing_support::writePng(res / "bg" / "trial_name_bg.png");
    testing_support::writePng(res / "common" / "line1.png");
    record(0, 1);
    const std::string tree = engine::dumpScreenTree(side());
    // Cuts one node's line out of the dump, from its quoted name to the end of the line. The
    // quotes keep line_1 from matching a longer name such as line_10. An unknown name gives an
    // empty string, so the picture check fails instead of reading another node's line.
    const auto line = [&tree](const std::string& name) {
        const size_t at = tree.find("\"" + name + "\"");
        return at == std::string::npos ? std::string() : tree.substr(at, tree.find('\n', at) - at);
    };
    EXPECT_NE(tree.find("trial_bg"), std::string::npos);
    EXPECT_NE(line("title_strip").find("trial_name_bg"), std::string::npos) << line("title_strip");
    for (const char* sep : {"line_1", "line_2", "line_3"})
        EXPECT_NE(line(sep).find("line1"), std::string::npos) << sep << ": " << line(sep);
}

// Fights through the real battle: the bar hides while one is on and comes back after it; a lost
// fight leaves the count, a won one shows the count the server sent as the boss fell.
TEST_F(TowerSideTest, AFightHidesTheBarAndAWonOneShowsTheServersCount) {
    // Two kills are needed, so the count can stay at 0/2 after the lost fight and still has room
    // to rise to 1/2 after the won one.
    record(0, 2);
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(side().isVisible()) << "hidden while the battle is on";
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    // The bar comes back only after the exit has run its course, so time has to pass between the
    // result and the checks.
    run(1.2);
    ASSERT_EQ(exits, std::vector<bool>{false});
    EXPECT_TRUE(side().isVisible());
    EXPECT_EQ(side().boss_label->getString(), "首领18201（击杀0/2）");

    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(side().isVisible());
    // The new count arrives while the bar is hidden and before the result, the order in which the
    // server sends them. The bar must take it in though nobody sees it, since no further 13032
    // follows the fight.
    record(1, 2);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    // exits grows over the whole test: false from the lost fight is still in front of true from
    // the won one.
    ASSERT_EQ(exits, (std::vector<bool>{false, true}));
    EXPECT_TRUE(side().isVisible());
    EXPECT_EQ(side().boss_label->getString(), "首领18201（击杀1/2）");
}

TEST_F(TowerSideTest, ThePatrolIsTheLeadersOrTheSoloPlayers) {
    record(0, 1);
    // inTeam(false) makes the player a plain member, inTeam(true) the leader. The refusal is
    // checked on both the bar's own flag and the patrol itself, because the two could drift apart.
    inTeam(false);
    tap(side().auto_btn->getRoot());
    EXPECT_EQ(lastToast(), "组队副本，只有队长才能挂机");
    EXPECT_FALSE(side().is_auto);
    EXPECT_FALSE(patrol().isAuto());

    inTeam(true);
    tap(side().auto_btn->getRoot());
    EXPECT_TRUE(side().is_auto);
    EXPECT_TRUE(patrol().isAuto());
    // The next floor's scene: a leader's patrol starts again there.
    enterMap(21000);
    EXPECT_TRUE(patrol().isAuto());
    EXPECT_TRUE(side().is_auto);

    // Nobody taps here: the patrol cancels itself, and the bar's flag has to follow, or the next
    // tap would be taken as a stop instead of a start.
    patrolRunsOutOfMonsters();
    EXPECT_FALSE(side().is_auto);
    EXPECT_FALSE(patrol().isAuto()) << "three empty checks cancel it";

    // This answer takes the player out of the team, so the two taps below follow the solo rule:
    // the first starts the patrol and the second, on the same button, stops it.
    play(R"([{"send": 13210, "fields": {"tips": 1, "msg": ""}}])");
    tap(side().auto_btn->getRoot());
    EXPECT_TRUE(patrol().isAuto()) << "alone, the patrol starts";
    tap(side().auto_btn->getRoot());
    EXPECT_FALSE(patrol().isAuto());
    EXPECT_FALSE(side().is_auto);
}

TEST_F(TowerSideTest, ASoloPatrolIsNotRestartedOnASceneChange) {
    record(0, 1);
    tap(side().auto_btn->getRoot());
    ASSERT_TRUE(side().is_auto);
    // The flags can't show a restart, as they would read true again afterwards. The number of
    // cancels can: one cancel and a new start would raise it by one.
    const int cancels = scene.cancels;
    enterMap(21000);
    EXPECT_EQ(scene.cancels, cancels) << "nothing cancelled and started again";
}

TEST_F(TowerSideTest, FoldingRunsOneAtATime) {
    record(0, 1);
    side().onArrowTouched();
    // Called while the first fold is still moving, so it must be dropped. Were it obeyed or
    // queued, the bar would end up open again and is_normal would be true after the step.
    side().onArrowTouched();
    EXPECT_TRUE(side().moving);
    step(0.6);
    EXPECT_FALSE(side().moving);
    EXPECT_FALSE(side().is_normal) << "one fold, not a fold and back";
    EXPECT_LT(side().container->getPositionX(), -200);
    side().onArrowTouched();
    step(0.6);
    EXPECT_TRUE(side().is_normal);
    EXPECT_EQ(side().container->getPositionX(), 0);
}

// On every width the bar stands whole on the screen: a finger shows the team tab and the first
// tab again, and the fold button folds the bar off the left edge and brings it back.
TEST_F(TowerSideTest, OnEveryWidthAFingerReachesTheTabsAndTheFoldButton) {
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn3.png", 40, 60);
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // SetUp has already put up a bar. Leaving the tower first removes it, so the bar measured
        // below is built at the width of this round and not carried over from the one before.
        enterMap(1001);
        testing_support::ScreenWidth screen(width);
        enterMap(21000);
        record(0, 1);
        ASSERT_TRUE(tower.getSideUi());
        const engine::Rect visible = testing_support::visibleArea();
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*side().container), visible))
            << ::testing::PrintToString(testing_support::screenBox(*side().container));
        // The team tab goes first because the first tab's panel could be showing from the start;
        // only after switching away does a finger on tab 1 prove anything.
        testing_support::fingerOnScreen(*side().tab_bar->getBtnByIndex(2)->getRoot());
        EXPECT_TRUE(side().member_list->isVisible()) << "the team tab";
        testing_support::fingerOnScreen(*side().tab_bar->getBtnByIndex(1)->getRoot());
        EXPECT_TRUE(side().info_panel->isVisible()) << "the first tab";
        testing_support::fingerOnScreen(*side().arrow);
        step(0.6);
        EXPECT_LE(testing_support::screenBox(*side().container).getMaxX(), visible.getMinX() + 0.5)
            << "folded off the left edge";
        // The container is now wholly off the left edge, yet a finger must still find the arrow,
        // otherwise a folded bar could not be brought back.
        testing_support::fingerOnScreen(*side().arrow);
        step(0.6);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*side().container), visible))
            << "back";
        enterMap(1001);
    }
}

TEST_F(TowerSideTest, TheTeamTabOpensTheTeamWindowOnItsSecondTap) {
    record(0, 1);
    side().selectTab(2);
    EXPECT_FALSE(side().info_panel->isVisible());
    EXPECT_TRUE(side().member_list->isVisible());
    EXPECT_TRUE(callsOf("TeamCtrl.openTeamView").empty());
    // The first choice only switches the panels; choosing the tab that is already selected is what
    // opens the team window. Tab 1 has no such second meaning, so two calls of it below leave the
    // count at one.
    side().selectTab(2);
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
    side().selectTab(1);
    side().selectTab(1);
    EXPECT_TRUE(side().info_panel->isVisible());
    EXPECT_EQ(callsOf("TeamCtrl.openTeamView").size(), 1u);
}

TEST_F(TowerSideTest, TheLineUpLinkOpensTheWindowOnThisTower) {
    // The tower's tab is the last digit of its id: 40003 has to open the window on index 3, not on
    // the default first tower.
    play(R"([{"send": 13032, "fields": {"dung_bid": 40003, "floor": 2, "BossList": []}}])");
    side().onFormLinkTapped();
    ASSERT_TRUE(tower.getViewIsOpen());
    EXPECT_EQ(tower.getView().index, 3);
}

TEST_F(TowerSideTest, LeavingForAFieldMapRemovesTheBarAndTheDungeonEndsThePatrol) {
    record(0, 1);
    tap(side().auto_btn->getRoot());
    ASSERT_TRUE(patrol().isAuto());
    enterMap(1001);
    // Both are checked: the controller has let go of the bar, and no node of that name is left on
    // the screen.
    EXPECT_FALSE(tower.getSideUi());
    EXPECT_FALSE(find("DemonTowerSideUI"));
    EXPECT_FALSE(patrol().isAuto()) << "the patrol is the dungeon core's to end";
}

}  // namespace
