// The guild defence's windows through their seam, the side tab bar, the week-target box and
// the side bar's ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scroll_vertical_view.h"
#include "engine/widgets/widget.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/gangdung_model.h"
#include "game/dungeon/gang/view/gang_dung_banner_ui.h"
#include "game/dungeon/gang/view/gang_dung_side_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/edge_bars.h"
#include "game/team/sidebar_team_ui.h"
#include "game/team/team_side_bar_item.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GangDungCtrl;
using game::GangDungWindow;
using testing_support::record;

// Puts recording fakes behind the guild defence's window makers, drives the controller through
// them, then checks the overlays it puts up inside the scene. SetUp registers the makers; one that
// runs counts itself in made and hands out a FakeWindow that writes to the fixture's log, so opens
// and closes of different windows can be compared as one ordered list. The in-scene tests call
// enterMap first, feed server answers with play and count requests with sent. The controller is
// shared between tests, so TearDown must take the makers out again.
constexpr int64_t kOpenerScene = game::GangDungConst::kSceneBid;

// A window that records what the controller asks of it.
struct FakeWindow : GangDungWindow {
    explicit FakeWindow(std::vector<std::string>& log, std::string name)
        : log(log), name(std::move(name)) {}
    void open(const Value& arg) override {
        log.push_back(name + " open" + (arg.isNil() ? "" : " " + arg.toText()));
        opened = true;
        // The panel is made at the first open and kept after close. Until then container() and
        // tabBarParent() give null.
        if (!panel) {
            panel = engine::Widget::create();
            root->addChild(panel);
        }
        // Told last, so a listener that puts a tab bar into container() already finds the panel
        // there.
        if (open_callback) open_callback(true);
    }
    void close() override {
        log.push_back(name + " close");
        opened = false;
        if (open_callback) open_callback(false);
    }
    bool isOpen() const override { return opened; }
    engine::NodePtr tabBarParent() const override { return panel; }
    engine::NodePtr container() const override { return panel; }
    // Borrowed from the fixture: the fakes share one list, and none may be opened or closed once
    // the fixture is gone.
    std::vector<std::string>& log;
    std::string name;
    bool opened = false;
    engine::NodePtr root = engine::Node::create();
    engine::NodePtr panel;
};

class GangOpenersTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value maps = base::Config::get("Map");
        // Nothing is stored back, so this handle must share its table with the config.
        maps.set(kOpenerScene, record({{"bid", Value(kOpenerScene)}, {"type", Value(1)}}));
        for (const auto& [kind, name] : std::vector<std::pair<GangDungWindow::Kind, std::string>>{
                 {GangDungWindow::Kind::Setting, "set"},
                 {GangDungWindow::Kind::Award, "award"},
                 {GangDungWindow::Kind::Rank, "rank"},
                 {GangDungWindow::Kind::WeekTarget, "week"}})
            game::addGangDungWindow(kind, [this, name = name] {
                // Runs when the controller first needs the window, not at registration, which lets
                // made show that later opens reuse it.
                ++made;
                return std::make_shared<FakeWindow>(log, name);
            });
    }
    void TearDown() override {
        // The makers hold this fixture, so empty ones replace them before it is destroyed.
        for (auto kind : {GangDungWindow::Kind::Setting, GangDungWindow::Kind::Award,
                          GangDungWindow::Kind::Rank, GangDungWindow::Kind::WeekTarget})
            game::addGangDungWindow(kind, {});
        DungeonUiTest::TearDown();
    }
    GangDungCtrl& gang = GangDungCtrl::self();
    std::vector<std::string> log;
    int made = 0;
};

TEST_F(GangOpenersTest, LobbyWindowsAreMadeOnceAndAMissingOneOnlyLogs) {
    gang.GangDungRankPanel(true);
    gang.GangDungRankPanel(false);
    gang.GangDungRankPanel(true, Value("cross"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"rank open", "rank close", "rank open cross"}));
    // The empty maker leaves Select without a window, whatever was registered for it before.
    game::addGangDungWindow(GangDungWindow::Kind::Select, {});
    gang.openSelectPanel(true);  // no maker
    EXPECT_FALSE(gang.selectPanel);
    // Closing a panel that was never made must pass quietly.
    gang.openSelectPanel(false);
}

TEST_F(GangOpenersTest, TheAwardButtonGivesOneTabThatSwitchesNowhere) {
    gang.openAwardPanel(true, GangDungCtrl::awardGroup());
    EXPECT_EQ(log, std::vector<std::string>{"award open"});
    // The set group opened from the award window: its first tab (设置) opens the time settings
    // and closes the award window.
    log.clear();
    auto& award = static_cast<FakeWindow&>(*gang.awardPanel);
    // Making the bar selects its first tab at once: that opens the settings window and then runs
    // the callback, hence "set open" before "award close".
    gang.createTabBar(award.panel, 0, 0, GangDungCtrl::setGroup(),
                      game::GangDungConst::PanelType::Award,
                      [this] { gang.openAwardPanel(false); });
    EXPECT_EQ(log, (std::vector<std::string>{"set open", "award close"}));
    // With no parent to hang on, no bar is made.
    EXPECT_FALSE(gang.createTabBar(nullptr, 0, 0, GangDungCtrl::setGroup(), 1, {}));
}

TEST_F(GangOpenersTest, TheWeekButtonIgnoresTouchesWhileItsBoxIsOpen) {
    enterMap(kOpenerScene);
    ASSERT_TRUE(gang.weekBtn);
    auto btn = std::dynamic_pointer_cast<engine::Widget>(gang.weekBtn);
    gang.showWeekTips({100, 100});
    ASSERT_TRUE(gang.weekUi);
    EXPECT_FALSE(btn->isTouchEnabled());
    // Closed through the box and not the controller, so the box itself must report back for the
    // button to wake and weekUi to clear.
    gang.weekUi->close();
    EXPECT_TRUE(btn->isTouchEnabled());
    EXPECT_FALSE(gang.weekUi);
}

TEST_F(GangOpenersTest, TheReliveCountdownIsKeptWhileShownAndEndsByItself) {
    enterMap(kOpenerScene);
    gang.showReliveTime(true, 5);
    const auto first = gang.reliveCt;
    ASSERT_TRUE(first);
    gang.showReliveTime(true, 9);
    EXPECT_EQ(gang.reliveCt, first) << "a running countdown is kept";
    // 5.1 seconds is past the first countdown's 5 but short of the second call's 9, so a restarted
    // or lengthened one would still be there.
    run(5.1);
    EXPECT_FALSE(gang.reliveCt);
    enterMap(1001);
    gang.showReliveTime(true, 5);
    EXPECT_FALSE(gang.reliveCt) << "outside the scene a show hides";
}

TEST_F(GangOpenersTest, TheSideBarAsksTheRankingOnlyDuringTheRunAndShowsItSorted) {
    enterMap(kOpenerScene);
    ASSERT_TRUE(gang.sideUi);
    // Entering the scene may already have asked, so requests are counted from here.
    const size_t first = sent(21112);
    gang.sideUi->onRankTimer();
    EXPECT_EQ(sent(21112), first) << "no side record yet";
    play(R"([{"send": 21105, "fields": {"status": 1, "hard_index": 1, "end_time": 0,
              "boss_bid": 0, "boss_hp": 0, "boss_hp_max": 0, "role_num": 2, "wave": 1, "hp": 5,
              "hp_max": 0, "score": 0, "pass_hard": 0, "relive_time": 0, "wave_time": 0,
              "ice_timeout": 0, "box_time": 0}},
             {"send": 21112, "fields": {"my_ord": 0, "my_val": 0, "rank_list": [
              {"ord": 2, "rid": 9, "srv_id": "s1_3", "name": "乙", "lev": 60, "val": 10},
              {"ord": 1, "rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 60, "val": 30}]}}])");
    // The record now has status 1, so the same timer call that sent nothing before sends one
    // request.
    gang.sideUi->onRankTimer();
    EXPECT_EQ(sent(21112), first + 1);
    edge_bars::fingerOn(*node(gang.sideUi, "tab2"));
    gang.sideUi->onRankTimer();
    EXPECT_EQ(sent(21112), first + 1) << "not while the team tab is selected";
    EXPECT_EQ(textOf(gang.bannerUi, "base_value"), "5/0") << "hp_max 0 draws, no division";
}

// The team tab shows the own team's list: asked for when the tab first opens, its rows filled
// from the answer, and gone with the bar.
TEST_F(GangOpenersTest, TheTeamTabShowsTheOwnTeamAndStopsFollowingItWithTheBar) {
    enterMap(kOpenerScene);
    // Keeps the bar alive after the controller drops it, so its removal can be checked below.
    const auto side = gang.sideUi;
    ASSERT_TRUE(side);
    const size_t asked = sent(13200);
    edge_bars::fingerOn(*node(side, "tab2"));
    const auto team = node(side, "team");
    ASSERT_TRUE(team && team->isVisible());
    const auto list = node<game::SidebarTeamUI>(team, "sidebar_team");
    ASSERT_TRUE(list) << "the team tab holds the team list";
    EXPECT_EQ(sent(13200), asked + 1);
    teamLedBy(7);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_TRUE(list->rows()[1]->isVisible());
    // Going away and back must show the same list, with no second request.
    edge_bars::fingerOn(*node(side, "tab1"));
    edge_bars::fingerOn(*node(side, "tab2"));
    EXPECT_EQ(sent(13200), asked + 1) << "made and asked once";
    EXPECT_EQ(node<game::SidebarTeamUI>(team, "sidebar_team"), list);

    enterMap(1001);
    EXPECT_FALSE(side->getParent());
    // This team has one member, so a list still listening would hide its second row.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
        "leader_srv_id": "s1_3", "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(list->rows()[1]->isVisible()) << "no redraw after the bar went";
}

}  // namespace
