/*
 * Drives the daily window the way a player and a server would: scripted answers fill it, simulated
 * touches work it, and the checks read cells, labels and sent frames. Most tests call open, which
 * requests and answers the three data sets, then fillAll, which steps time until the cells are
 * made. Server time is set by hand, because opening hours, red dots and the order of the lists
 * depend on it. The controller, the event dispatcher and the scene model are singletons, so a test
 * that flips a flag on them puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "base/feature_links.h"
#include "common/automate_num_item.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/item_buttons.h"
#include "common/path_tool.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "game/battle/battle.h"
#include "game/daily/daily_calendar_panel.h"
#include "game/daily/daily_const.h"
#include "game/daily/daily_fixture.h"
#include "game/daily/daily_panel.h"
#include "game/daily/daily_tip.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"
#include "services/time_zone.h"
#include "support/finger.h"
#include "support/screen_width.h"

namespace daily_testing {
namespace {

using engine::Value;
namespace DailyType = game::DailyType;

// Touches the middle of the node, converted to world space because the dispatcher works there. A
// null node fails the test and leaves this helper before it is dereferenced, though the calling
// test runs on.
void tap(const engine::Node* node) {
    ASSERT_TRUE(node);
    const engine::Size size = node->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

std::string labelOf(const engine::NodePtr& root, const std::string& name) {
    const engine::NodePtr n = root ? root->getChildByName(name) : nullptr;
    const auto* l = dynamic_cast<const engine::Label*>(n.get());
    return l ? l->getString() : "<none>";
}

// The screen-tree line of the node of that quoted name, "" when none.
std::string lineOf(const std::string& tree, const std::string& quotedName) {
    const size_t at = tree.find(quotedName);
    if (at == std::string::npos) return "";
    // The first line of the dump has no newline before it and the last may have none after it;
    // both cases are handled as the text's own ends.
    const size_t from = tree.rfind('\n', at);
    const size_t to = tree.find('\n', at);
    return tree.substr(from == std::string::npos ? 0 : from + 1,
                       to == std::string::npos ? std::string::npos : to - from - 1);
}

// Asks the direct child for its own visible flag; a missing child counts as not shown.
bool shown(const engine::NodePtr& root, const std::string& name) {
    const engine::NodePtr n = root ? root->getChildByName(name) : nullptr;
    return n && n->isVisible();
}

// The moment of a wall-clock time in the test's zone (UTC+8); 2026-12-24 is a Thursday.
int64_t at(int day, int hour, int minute) {
    return services::TimeZone::getInstance().fromCalendar(2026, 12, day, hour, minute, 0);
}

// A logged-in role of level 30 and VIP 2 on a Tuesday morning, with the window still closed.
// Activity 203, which runs on days 2 and 5, is therefore in the daily list by default.
class DailyWindowTest : public DailyTest {
  protected:
    void SetUp() override {
        DailyTest::SetUp();
        recordLink("XianMoCtrl.cs11400");
        recordLink("SkillCtrl.openPanel");
        // The hook runs after the base tables are patched and before login, the one point where a
        // subclass can still change what the lists are built from.
        beforeLogin();
        login(30);
        play(R"([{"send": 10932, "fields": {"double_sum": 12}}])");
        // Tuesday 10:00.
        net.setServerTime(static_cast<double>(at(22, 10, 0)));
    }

    // Opens the window and answers its three requests; `cells` frames of cell making follow.
    void open(std::optional<int64_t> tab = {}, std::optional<int64_t> id = {}) {
        // Dropping older frames lets later counts cover this opening alone.
        peer.clearReceived();
        ctrl().openView(tab, id);
        // The answers give steps at 20 and 80, a total of 45 and 15 points today from row 1.
        // Activity 201 stands at 13 runs, 105 at none, and 122 and 203 have state 1, which is
        // running. Most expected numbers in the tests below come from here.
        play(R"([{"expect": 13790}, {"expect": 13781}, {"expect": 13786},
          {"send": 13790, "fields": {"huoli_limit_list": [
             {"huoli": 20, "item_list": [{"item_bid": 1002, "item_cnt": 2}]},
             {"huoli": 80, "item_list": [{"item_bid": 1001, "item_cnt": 1}]}]}},
          {"send": 13781, "fields": {"total_val": 45, "huoli_list": [{"id": 1, "num": 3,
             "val": 15}], "lingqu_list": []}},
          {"send": 13786, "fields": {"week": 2, "richang_list": [{"id": 201, "num": 13},
             {"id": 105, "num": 0}], "status_list": [{"id": 122, "num": 1}, {"id": 203, "num": 1}]}}])");
        frame();
    }
    // Makes every cell of the current filling.
    void fillAll() {
        // One step of kCellStep makes one cell. The limit of 40 steps ends the loop if filling
        // never finishes, so the test fails on its checks instead of hanging.
        for (int i = 0; i < 40 && panel().isFilling(); ++i)
            step(game::DailyPanel::kCellStep);
    }
    // Dereferences the view unchecked, so the window must have been opened at least once before
    // this is called.
    game::DailyPanel& panel() { return *ctrl().getView(); }
    // Null when the entry is not listed or its cell is not made yet, so call fillAll first.
    game::DailyCellPtr cell(int64_t id) {
        for (const auto& c : panel().cells())
            if (c->getData()->id == id) return c;
        return nullptr;
    }
    // Ids come in the order the cells were made, which is the order of the list, so a comparison
    // checks sorting and contents together.
    std::vector<int64_t> cellIds() {
        std::vector<int64_t> out;
        for (const auto& c : panel().cells())
            out.push_back(c->getData()->id);
        return out;
    }
    // Design data changed before the lists are built at the scene's start.
    virtual void beforeLogin() {}
};

// The time-of-day rules on a fixed clock (server time) and zone (UTC+8).
// The server counts activities and vitality sources the client's design may not know: with 149
// of them before its own, each cell still finds its counts.
TEST_F(DailyWindowTest, CountsPastAHundredOtherActivitiesStillReachTheirCells) {
    // Builds rows with ids 1001 to 1149, none of which the patched activity tables hold. Each row
    // ends in a comma, so a known row has to follow it to close the JSON list.
    const auto others = [](const char* fields) {
        std::string out;
        for (int i = 1; i <= 149; ++i)
            out += R"({"id": )" + std::to_string(1000 + i) + ", " + fields + "},";
        return out;
    };
    peer.clearReceived();
    ctrl().openView(DailyType::RCHD);
    play(R"([{"expect": 13790}, {"expect": 13781}, {"expect": 13786},
      {"send": 13790, "fields": {"huoli_limit_list": [{"huoli": 20, "item_list": []}]}},
      {"send": 13781, "fields": {"total_val": 45, "huoli_list": [)" +
         others(R"("num": 1, "val": 1)") + R"({"id": 1, "num": 3, "val": 15}], "lingqu_list": []}},
      {"send": 13786, "fields": {"week": 2, "richang_list": [)" +
         others(R"("num": 1)") + R"({"id": 201, "num": 13}], "status_list": [)" +
         others(R"("num": 2)") + R"({"id": 203, "num": 1}]}}])");
    frame();
    fillAll();
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{203, 201}));
    // The cap is the design's 10 plus 3 from the VIP 2 privilege, and the server's 13 runs use it
    // up.
    EXPECT_EQ(labelOf(cell(201)->getRoot(), "count"), "13/13");
    // Level 30 falls in the band 1 to 39 of vitality row 1, whose total is 50; the 15 is the val
    // of the last row sent.
    EXPECT_EQ(labelOf(cell(201)->getRoot(), "huoli"), "15/50");
    EXPECT_TRUE(shown(cell(203)->getRoot(), "join")) << "running by its state";
}

TEST_F(DailyWindowTest, TimeOfDayRules) {
    // One row is an entry at a moment: the input state and run count, then the text, red dot and
    // state that the rules should leave.
    struct Case {
        int64_t id;
        int day, hour, minute;  // December 2026: 22 Tuesday, 23 Wednesday, 24 Thursday, 26 Saturday
        // The state before the rules run, the runs already made out of 2, and the world level,
        // which the rows for 113 vary.
        int64_t status, num, worldLev;
        std::string text;
        bool tishi;
        int64_t statusAfter;
    };
    // Many rows sit in pairs on either side of a limit: 104 keeps its red dot at 21:30 and loses
    // it at 21:31, and 102 does so between 9:04 and 9:05. For 113, world level 55 gives a next
    // opening at 14:00 while 54 gives the closed text at the same time. For 105, one run at noon
    // already moves the text on to the 17 o'clock session.
    const std::vector<Case> cases = {
        {105, 22, 10, 0, 2, 0, 0, "11点开启", false, 2},
        {105, 22, 12, 0, 2, 0, 0, "参与活动", true, 2},
        {105, 22, 12, 0, 2, 1, 0, "17点开启", false, 2},
        {105, 22, 15, 0, 2, 0, 0, "17点开启", false, 2},
        {105, 22, 18, 0, 2, 1, 0, "参与活动", true, 2},
        {105, 22, 18, 0, 2, 2, 0, "活动结束", false, 3},
        {105, 22, 19, 0, 2, 0, 0, "活动结束", false, 2},
        {112, 26, 14, 10, 2, 0, 0, "14:40开启", false, 2},
        {112, 26, 15, 0, 2, 0, 0, "活动结束", true, 2},
        {112, 26, 16, 0, 2, 0, 0, "活动结束", false, 2},
        {112, 24, 19, 10, 2, 0, 0, "19:40开启", false, 2},
        {112, 24, 20, 44, 2, 0, 0, "活动结束", true, 2},
        {112, 22, 10, 0, 1, 0, 0, "活动结束", false, 1},
        {113, 22, 13, 0, 2, 0, 55, "14:00开启", false, 2},
        {113, 22, 15, 30, 2, 0, 55, "活动结束", true, 2},
        {113, 22, 20, 0, 2, 0, 55, "22:30开启", false, 2},
        {113, 22, 13, 0, 2, 0, 54, "活动结束", false, 2},
        {101, 22, 10, 0, 2, 0, 0, "12:35开启", false, 2},
        {101, 22, 13, 15, 1, 0, 0, "19:50开启", true, 1},
        {101, 22, 20, 30, 2, 0, 0, "活动结束", false, 2},
        {107, 23, 20, 56, 2, 0, 0, "", true, 2},
        {107, 22, 20, 56, 2, 0, 0, "活动未开启", false, 2},
        {107, 22, 21, 29, 2, 0, 0, "", true, 2},
        {109, 22, 10, 0, 2, 0, 0, "", true, 2},
        {109, 24, 10, 0, 2, 0, 0, "活动未开启", false, 2},
        {111, 23, 19, 46, 2, 0, 0, "", true, 2},
        {111, 22, 20, 10, 2, 0, 0, "", true, 2},
        {111, 22, 19, 46, 2, 0, 0, "活动未开启", false, 2},
        {104, 22, 21, 30, 2, 0, 0, "", true, 1},
        {104, 22, 21, 31, 2, 0, 0, "", false, 1},
        {102, 22, 9, 4, 2, 0, 0, "", true, 1},
        {102, 22, 9, 5, 2, 0, 0, "", false, 1},
        {216, 22, 18, 0, 2, 0, 0, "", true, 2},
        {122, 22, 10, 0, 2, 0, 0, "", false, 1},
        {124, 22, 10, 0, 2, 0, 0, "活动未开启", false, 0},
    };
    for (const Case& c : cases) {
        net.setServerTime(static_cast<double>(at(c.day, c.hour, c.minute)));
        game::DailyListContext ctx;
        ctx.worldLevel = c.worldLev;
        // The clock is taken after the server time is set for this row; taken earlier it would
        // carry the previous row's moment.
        ctx.clock = game::DailyCtrl::serverClock();
        game::DailyEntry e;
        e.id = c.id;
        e.status = c.status;
        e.num = c.num;
        // With a cap of 2, entry 105 at 18:00 ends in state 3 after two runs. At 19:00 with no
        // runs it shows the same closed text but keeps state 2, so text and state have to be
        // checked separately.
        e.max_num = 2;
        // The rules are applied to a hand-made entry, with no window or cell involved.
        game::DailyPanel::manageLocalVo(e, ctx);
        // EXPECT lets the loop run on after a failure, so the message has to tell which row
        // failed.
        const std::string where = std::to_string(c.id) + " on the " + std::to_string(c.day) +
                                  "th at " + std::to_string(c.hour) + ":" +
                                  std::to_string(c.minute);
        EXPECT_EQ(e.open_time_str, c.text) << where;
        EXPECT_EQ(e.tishi, c.tishi) << where;
        EXPECT_EQ(e.status, c.statusAfter) << where;
    }
}

TEST_F(DailyWindowTest, TheClockIsTheServerTimeInTheClientZone) {
    open();
    const auto content = panel().getPanelContainer()->getChildByName("daily_content");
    EXPECT_EQ(labelOf(content, "clock"), "10:00:00");
    step(1);
    EXPECT_EQ(labelOf(content, "clock"), "10:00:01");
    // 10:00 in UTC+8 is 02:00 in UTC. The clock must pick up the new zone on its next tick, and
    // with two seconds gone it reads 02:00:02.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(0));
    step(1);
    EXPECT_EQ(labelOf(content, "clock"), "02:00:02");
}

TEST_F(DailyWindowTest, OpensOnTheTabAndEntryAskedFor) {
    // Asks for a tab other than the default together with an entry on it, so that both arguments
    // can be seen to work.
    open(DailyType::XSHD, 122);
    EXPECT_EQ(panel().currentTab(), DailyType::XSHD);
    fillAll();
    // Limited-time list: the running cave first, then by ord; the war stays though closed.
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{122, 105, 101}));
    // 113 is missing from the list because it needs level 60 and the role has 30.
    ASSERT_NE(cell(122), nullptr);
    EXPECT_TRUE(cell(122)->isActionShown());
    ASSERT_NE(ctrl().getTip(), nullptr);
    EXPECT_TRUE(ctrl().getTip()->isOpen());
    EXPECT_EQ(labelOf(ctrl().getTip()->getRoot(), "name"), "洞天");
    // The pair applied to that opening only.
    EXPECT_EQ(data().openTab(), DailyType::RCHD);
    // Asking again while the window is open does not switch it: the tab stays where the first
    // opening put it.
    ctrl().openView(DailyType::RCHD, 201);
    EXPECT_EQ(panel().currentTab(), DailyType::XSHD);
}

TEST_F(DailyWindowTest, TheWindowGoesWithADirectorReset) {
    open(DailyType::XSHD, 122);
    // A weak pointer, so the test does not itself keep the window alive. If it still locks after
    // the reset, some owner has held on to the window.
    const std::weak_ptr<game::DailyPanel> window = panel().weak_from_this();
    ASSERT_FALSE(window.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(window.expired());
}

TEST_F(DailyWindowTest, CellsAreMadeOnePerStepAndTheTabsWaitForThem) {
    open(DailyType::RCHD);
    // Daily list at level 30 on a Tuesday: 203 running and 201 used up (205 needs level 40).
    EXPECT_TRUE(panel().cells().empty());
    EXPECT_TRUE(panel().isFilling());
    // The single frame inside open is too short to make a cell; the first appears after a full
    // cell step, the second after another.
    step(game::DailyPanel::kCellStep);
    EXPECT_EQ(panel().cells().size(), 1u);
    // Tabs take no touches while cells are still being made, and take them again once the list is
    // complete.
    EXPECT_FALSE(panel().getTabBar()->getBtns()[0].layout->isTouchEnabled());
    step(game::DailyPanel::kCellStep);
    EXPECT_EQ(panel().cells().size(), 2u);
    EXPECT_FALSE(panel().isFilling());
    EXPECT_TRUE(panel().getTabBar()->getBtns()[0].layout->isTouchEnabled());
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{203, 201}));
    // Two columns, the first row on top: (6, H - 104 + 4) and (420, H - 104 + 4), H = 416.
    EXPECT_EQ(panel().cells()[0]->getRoot()->getPosition(), (engine::Vec2{6, 316}));
    EXPECT_EQ(panel().cells()[1]->getRoot()->getPosition(), (engine::Vec2{420, 316}));
    // 201 is used up (13 of 10 + 3): last, with the finish mark.
    const auto used = cell(201)->getRoot();
    // The same facts are read twice, from the screen dump and from the nodes, so the dump's
    // "[hidden]" mark is checked against real visibility.
    const std::string tree = engine::dumpScreenTree(*used);
    EXPECT_EQ(lineOf(tree, "\"finish\"").find("[hidden]"), std::string::npos) << tree;
    EXPECT_NE(lineOf(tree, "\"join\"").find("[hidden]"), std::string::npos) << tree;
    EXPECT_NE(lineOf(tree, "\"count\"").find("13/13"), std::string::npos) << tree;
    EXPECT_TRUE(shown(used, "finish"));
    EXPECT_FALSE(shown(used, "join"));
    EXPECT_EQ(labelOf(used, "count"), "13/13");
    EXPECT_EQ(labelOf(used, "huoli"), "15/50");
    // The server sent no vitality row 2, so today's part is 0, while the total of 20 still comes
    // from the design table.
    EXPECT_EQ(labelOf(cell(203)->getRoot(), "huoli"), "0/20");
    EXPECT_TRUE(shown(cell(203)->getRoot(), "join"));
}

// The wedding NPC's two daily entries: 221 for the unmarried, 223 for a couple.
class DailyCoupleTest : public DailyWindowTest {
  protected:
    void beforeLogin() override {
        const Value rows = base::Config::get("RiChang");
        // Both rows ask for level 1 and leave limit_week empty, so neither level nor weekday can
        // hide them and marriage is the one difference left. Using the id as ord puts 221 ahead of
        // 223.
        for (const int64_t id : {221, 223}) {
            Value row = Value::table();
            row.set("id", Value(id));
            row.set("type", Value(1));
            row.set("ord", Value(id));
            row.set("limit_lev", Value(1));
            row.set("max_num", Value(1));
            row.set("limit_week", Value::table());
            rows.set(id, row);
        }
        replaceTable("RiChang", rows);
    }
};

TEST_F(DailyCoupleTest, TheCouplesEntryNeedsASpouseAndTheMatchmakersNone) {
    for (const int64_t married : {0, 1}) {
        // The marriage state is set before the window opens, since the list is built during the
        // opening.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("marry_state", Value(married));
        open(DailyType::JJKQ);  // no state from the server: listed as coming
        fillAll();
        const std::vector<int64_t> ids = cellIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 221), married ? 0 : 1) << married;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 223), married ? 1 : 0) << married;
        // Closing between the passes makes the second one build its list anew for the married
        // role.
        ctrl().closeView();
        frame();
    }
}

TEST_F(DailyWindowTest, ComingSoonListsHigherLevelsByLevel) {
    open(DailyType::JJKQ);
    fillAll();
    // At level 30 the activities out of reach are 205 at 40 and 113 at 60. One is a daily and the
    // other a limited activity, so this tab mixes both types and sorts them by level.
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{205, 113}));
    EXPECT_EQ(labelOf(cell(205)->getRoot()->getChildByName("limit"), "text"), "40级 开启");
    EXPECT_EQ(labelOf(cell(113)->getRoot()->getChildByName("limit"), "text"), "60级 开启");
}

TEST_F(DailyWindowTest, AnswersInEitherOrderFillTheTab) {
    peer.clearReceived();
    ctrl().openView(DailyType::RCHD);
    // The activity answer comes first here, the reverse of the order in open. It does not start
    // the filling alone; the vitality answer has to arrive too. The step list of 13790 is never
    // sent, so filling does not wait for that.
    play(R"([{"send": 13786, "fields": {"week": 2, "richang_list": [{"id": 201, "num": 13}],
                                         "status_list": [{"id": 203, "num": 1}]}}])");
    EXPECT_FALSE(panel().isFilling());
    play(R"([{"send": 13781, "fields": {"total_val": 1, "huoli_list": [], "lingqu_list": []}}])");
    EXPECT_TRUE(panel().isFilling());
    fillAll();
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{203, 201}));
}

TEST_F(DailyWindowTest, CalendarTabGivesTheTabBack) {
    open(DailyType::XSHD);
    fillAll();
    const auto before = cellIds();
    // The calendar is a panel of its own, not a list in this window, so choosing its tab opens it
    // and the selection then falls back to the tab shown before.
    panel().getTabBar()->selecteItemById(Value(DailyType::ZL));
    EXPECT_TRUE(ctrl().getCalendarPanel().isOpen());
    frame();
    frame();
    EXPECT_EQ(panel().currentTab(), DailyType::XSHD);
    EXPECT_EQ(panel().getTabBar()->getSelectedId().toInt(), DailyType::XSHD);
    EXPECT_EQ(cellIds(), before);
    // Falling back must not rebuild the list: the cells are the ones made before, and no filling
    // is under way.
    EXPECT_FALSE(panel().isFilling());
    // Another tab is filled once; coming back shows the first tab's cells as they were.
    panel().getTabBar()->selecteItemById(Value(DailyType::RCHD));
    fillAll();
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{203, 201}));
    panel().getTabBar()->selecteItemById(Value(DailyType::XSHD));
    EXPECT_FALSE(panel().isFilling());
    EXPECT_EQ(cellIds(), before);
    EXPECT_TRUE(panel().currentList()->isVisible());
    // The inner container holds exactly as many children as the tab has cells, so nothing from the
    // other tab was left in it and nothing was added twice.
    EXPECT_EQ(panel().currentList()->getInnerContainer()->getChildren().size(), before.size());
}

TEST_F(DailyWindowTest, CalendarButtonOpensTheCalendar) {
    open();
    const auto button =
        panel().getPanelContainer()->getChildByName("daily_content")->getChildByName("calendar");
    ASSERT_NE(button, nullptr);
    // The named node may be a holder with the touchable face as its first child, or be the face
    // itself; the tap goes to whichever exists.
    tap(button->getChildren().empty() ? button.get() : button->getChildren().front().get());
    EXPECT_TRUE(ctrl().getCalendarPanel().isOpen());
    EXPECT_EQ(panel().currentTab(), DailyType::RCHD);
}

TEST_F(DailyWindowTest, VitalityTrackAndClaims) {
    open();
    fillAll();
    const auto content = panel().getPanelContainer()->getChildByName("daily_content");
    // The 45 is the server's total_val, and the 200 is the value for level 30 in HuoliClearVal2.
    EXPECT_EQ(labelOf(content, "huoli_value"), "45/200");
    // Today 15 of the largest threshold 80.
    const auto track = content->getChildByName("track");
    auto* bar = dynamic_cast<engine::LoadingBar*>(track->getChildByName("bar").get());
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->getPercent(), 15.0 / 80 * 100);
    // The bar is 817 wide, the length the marker and the steps are placed along.
    EXPECT_EQ(bar->getContentSize().width, 817);
    ASSERT_EQ(panel().steps().size(), 2u);
    // A step stands at its share of the bar less 22: 20 of 80 along 817 is 204.25, so x is 182.25.
    // The last step sits at the full length less 40, which is 777.
    EXPECT_DOUBLE_EQ(panel().steps()[0]->getRoot()->getPosition().x, 20.0 / 80 * 817 - 22);
    EXPECT_DOUBLE_EQ(panel().steps()[1]->getRoot()->getPosition().x, 817 - 40);
    EXPECT_EQ(labelOf(panel().steps()[0]->getRoot(), "caption"), "20活力");
    EXPECT_EQ(labelOf(panel().steps()[0]->getRoot(), "num"), "2");

    // Two touches within 0.3 s send one claim.
    peer.clearReceived();
    tap(panel().steps()[0]->getRoot().get());
    step(0.1);
    tap(panel().steps()[0]->getRoot().get());
    // This brings the clock to 0.3 s after the first touch but only 0.2 s after the second.
    // Nothing is sent yet, so the second touch has restarted the wait; the next 0.15 s completes
    // it.
    step(0.2);
    EXPECT_EQ(sentCount(13789), 0u);
    step(0.15);
    EXPECT_EQ(sentField(13789, "huoli"), (std::vector<int64_t>{20}));

    // The claim, then a grant of 13787: marked, and the item flies to the bag.
    std::vector<int64_t> flown;
    // Bound before the answers are played so that no flying item is missed. The first argument of
    // the event is the item's id.
    services::GlobalEvent::getInstance().Bind(
        "NavContants.SHOW_GOODS",
        [&flown](const services::EventArgs& a) { flown.push_back(a[0].toInt()); });
    play(R"([{"send": 13789, "fields": {"code": 1, "msg": "", "huoli": 20}},
             {"send": 13787, "fields": {"code": 1, "msg": "", "lingqu_list": [{"huoli": 80}]}}])");
    EXPECT_TRUE(shown(panel().steps()[0]->getRoot(), "get"));
    EXPECT_TRUE(shown(panel().steps()[1]->getRoot(), "get"));
    // Only the item of step 80, granted through 13787, flies; item 1002 of the claimed step 20
    // does not.
    EXPECT_EQ(flown, (std::vector<int64_t>{1001}));
    // A claimed step takes no more claims.
    peer.clearReceived();
    tap(panel().steps()[0]->getRoot().get());
    // Half a second is well past the claim delay, so a claim that was merely late would still be
    // caught.
    step(0.5);
    EXPECT_EQ(sentCount(13789), 0u);
}

// A vitality answer that brings the steps the track shows redraws them where they stand: a step
// pressed as it lands is claimed at the lift.
TEST_F(DailyWindowTest, AStepPressedAsTheSameStepsArriveIsClaimedAtTheLift) {
    struct Case {
        const char* what;
        const char* push;
    };
    // Both pushes repeat what open has already sent, so the steps and their state do not change
    // and only the redraw itself can disturb the press.
    const Case cases[] = {
        {"the vitality answer again",
         R"([{"send": 13781, "fields": {"total_val": 45, "huoli_list": [{"id": 1, "num": 3,
             "val": 15}], "lingqu_list": []}}])"},
        {"the steps again", R"([{"send": 13790, "fields": {"huoli_limit_list": [
             {"huoli": 20, "item_list": [{"item_bid": 1002, "item_cnt": 2}]},
             {"huoli": 80, "item_list": [{"item_bid": 1001, "item_cnt": 1}]}]}}])"},
    };
    open();
    fillAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(panel().steps().empty());
        // The point is taken before the push and used for both press and release, so a step that
        // moved or was replaced in between would miss the lift.
        const engine::Vec2 at = testing_support::centreOf(*panel().steps()[0]->getRoot());
        peer.clearReceived();
        auto& touch = engine::EventDispatcher::getInstance();
        touch.touchBegan(1, at);
        play(c.push);
        frame();
        touch.touchEnded(1, at);
        // Passes the claim delay after the release. No answer to the claim is played, so the step
        // stays unclaimed and the second case can press it again.
        step(0.35);
        EXPECT_EQ(sentField(13789, "huoli"), (std::vector<int64_t>{20}));
    }
}

TEST_F(DailyWindowTest, NoVitalityTodayFillsOnePercent) {
    peer.clearReceived();
    ctrl().openView();
    // Nothing is earned today against a threshold of 50, so the plain share would be 0 percent.
    play(R"([{"send": 13790, "fields": {"huoli_limit_list": [{"huoli": 50, "item_list": []}]}},
             {"send": 13781, "fields": {"total_val": 0, "huoli_list": [], "lingqu_list": []}}])");
    frame();
    const auto track =
        panel().getPanelContainer()->getChildByName("daily_content")->getChildByName("track");
    // The bar keeps a minimum of 1 percent while the marker stays at the real position, 0.
    EXPECT_DOUBLE_EQ(
        dynamic_cast<engine::LoadingBar*>(track->getChildByName("bar").get())->getPercent(), 1.0);
    EXPECT_EQ(track->getChildByName("marker")->getPosition().x, 0);
    // All thresholds 0 divide nothing: the bar is full.
    play(R"([{"send": 13790, "fields": {"huoli_limit_list": [{"huoli": 0, "item_list": []}]}}])");
    EXPECT_DOUBLE_EQ(
        dynamic_cast<engine::LoadingBar*>(track->getChildByName("bar").get())->getPercent(), 100.0);
}

TEST_F(DailyWindowTest, BattleBlocksMostJoinsAndLetsTheArenaThrough) {
    // True means a fight blocks the activity and false lets it through, as for 207.
    EXPECT_TRUE(game::DailyCell::checkNoOnId(101));
    EXPECT_FALSE(game::DailyCell::checkNoOnId(207));
    open(DailyType::XSHD);
    fillAll();
    ASSERT_NE(cell(122), nullptr);
    game::SceneModel::getInstance().setOnFight(true);
    tap(cell(122)->getButton()->getButton());
    EXPECT_EQ(lastToast(), "您正在战斗中！");
    // A refused join leaves the window open and reports with a toast.
    EXPECT_TRUE(ctrl().isOpenView());
    // The fight flag is still on, so this shows that the replay message takes the place of the
    // battle message when both hold.
    game::Battle::getInstance().is_replay = true;
    tap(cell(122)->getButton()->getButton());
    EXPECT_EQ(lastToast(), "您正在播放录像中！");
    // Both flags live on singletons and would block joins in later tests if left on.
    game::Battle::getInstance().is_replay = false;
    game::SceneModel::getInstance().setOnFight(false);
}

TEST_F(DailyWindowTest, TouchedRedDotsStayOffExceptTheQuiz) {
    // Noon lies in the first session of 105, and no runs are made yet, so its red dot is due.
    net.setServerTime(static_cast<double>(at(22, 12, 0)));
    open(DailyType::XSHD);
    fillAll();
    ASSERT_NE(cell(105), nullptr);
    EXPECT_TRUE(cell(105)->isShowTishi());
    tap(cell(105)->getRoot().get());
    EXPECT_FALSE(cell(105)->isShowTishi());
    // The touch selects the cell and shows its tip, which the same release does not close.
    ASSERT_NE(ctrl().getTip(), nullptr);
    EXPECT_TRUE(ctrl().getTip()->isOpen());
    EXPECT_EQ(labelOf(ctrl().getTip()->getRoot(), "name"), "答题");
    EXPECT_TRUE(shown(cell(105)->getRoot(), "select"));
    // The touch is remembered in the controller's data rather than in the cell, so it survives the
    // cell being destroyed.
    EXPECT_TRUE(data().hasShowTishi(105));
    // The quiz's red dot comes back at the next filling.
    ctrl().closeView();
    frame();
    frame();
    open(DailyType::XSHD);
    fillAll();
    EXPECT_TRUE(cell(105)->isShowTishi());
}

TEST_F(DailyWindowTest, TheWheelFollowsTheClock) {
    // The wheel (104) shows its button from 21:00 through 21:30.
    game::DailyEntry e;
    e.id = 104;
    e.status = 1;
    auto entry = std::make_shared<game::DailyEntry>(e);
    // The cell is made alone, without a window or list, so its button and text follow from the
    // entry and the clock.
    auto wheel = game::DailyCell::create(nullptr, {0, 0});
    for (const auto& [minute, button, text] : std::vector<std::tuple<int, bool, std::string>>{
             {0, true, ""}, {30, true, ""}, {31, false, "活动结束"}}) {
        net.setServerTime(static_cast<double>(at(22, 21, minute)));
        // Setting the same entry again makes the cell read the clock anew, so the time must be
        // moved first.
        wheel->setData(entry);
        EXPECT_EQ(wheel->getButton()->isVisible(), button) << minute;
        if (!button) {
            EXPECT_EQ(labelOf(wheel->getRoot()->getChildByName("limit"), "text"), text);
        }
    }
    // One minute before opening, the button gives way to the text naming the hour; after the end
    // it is the closed text instead.
    net.setServerTime(static_cast<double>(at(22, 20, 59)));
    wheel->setData(entry);
    EXPECT_EQ(labelOf(wheel->getRoot()->getChildByName("limit"), "text"), "21点开启");
}

TEST_F(DailyWindowTest, DoublePointsRowAndButtons) {
    open();
    const auto row = panel().doubleRow();
    ASSERT_NE(row, nullptr);
    // The 12 was sent during setup, before the window existed, so the row must read stored data
    // when it is built; the 7 below must reach it while it is on screen.
    EXPECT_EQ(row->numText(), "12");
    play(R"([{"send": 10932, "fields": {"double_sum": 7}}])");
    EXPECT_EQ(row->numText(), "7");
    peer.clearReceived();
    tap(row->getButton()->getButton());
    play(R"([{"expect": 10930}])");
    // "生产技能" closes the window and opens the skill window on its third page.
    const auto skill =
        panel().getPanelContainer()->getChildByName("daily_content")->getChildByName("skill");
    auto* btn = dynamic_cast<engine::Widget*>(skill.get());
    ASSERT_NE(btn, nullptr);
    // Cleared so that the comparison sees this tap's call alone.
    calls.clear();
    tap(skill->getChildren().empty() ? skill.get() : skill->getChildren().front().get());
    EXPECT_EQ(callsOf("SkillCtrl.openPanel"), (std::vector<std::string>{"SkillCtrl.openPanel 3"}));
    frame();
    frame();
    EXPECT_FALSE(ctrl().isOpenView());
}

// The "!" of the double points explains at its centre, that of the vitality where the finger
// lands.
TEST_F(DailyWindowTest, ExplanationsStandAtTheButtonOrTheTouch) {
    // A 40 x 20 "explain" image, so the buttons have a face to touch: a PNG header is all the
    // engine reads.
    const std::filesystem::path image =
        writableDir() / common::PathTool::imagePath("common", "explain", false);
    // Writing a file does not create its folders, so they have to exist first.
    std::filesystem::create_directories(image.parent_path());
    {
        // The inner block closes the stream, so the image is complete on disk before open builds
        // the buttons that load it.
        std::ofstream png(image, std::ios::binary);
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0,
                                        13,   'I', 'H', 'D', 'R',  0,    0,    0,    40, 0, 0,
                                        0,    20,  8,   6,   0,    0,    0,    0,    0,  0, 0};
        png.write(reinterpret_cast<const char*>(header), sizeof header);
    }
    open();
    const auto content = panel().getPanelContainer()->getChildByName("daily_content");
    // The tip's corner after a touch 12 left, then 12 right of the button's centre.
    const auto corners = [&](const char* name) {
        const engine::NodePtr holder = content->getChildByName(name);
        // EXPECT is used since an ASSERT cannot return from a lambda that gives back a value. A
        // missing button then yields an empty list, which the size checks after the call turn into
        // a failure.
        EXPECT_NE(holder, nullptr) << name;
        std::vector<engine::Vec2> out;
        if (!holder || holder->getChildren().empty()) return out;
        const engine::Node& face = *holder->getChildren().front();
        EXPECT_EQ(face.getContentSize().width, 40) << name;
        const double cy = face.getContentSize().height / 2;
        for (const double x : {8.0, 32.0}) {
            engine::EventDispatcher::getInstance().tap(face.convertToWorldSpace({x, cy}));
            // The newest tip is the last in the manager's list, so each touch is matched with the
            // tip it raised.
            const auto& tips = common::CommonTipsManager::getInstance().tipsList();
            const auto* box =
                tips.empty() ? nullptr : dynamic_cast<common::CommonTipsII*>(tips.back().get());
            EXPECT_NE(box, nullptr) << name;
            if (box) out.push_back(box->root_wnd->getPosition());
        }
        return out;
    };
    const auto dbl = corners("explain_double");
    ASSERT_EQ(dbl.size(), 2u);
    EXPECT_EQ(dbl[0].x, dbl[1].x) << "at the button's centre wherever it is touched";
    const auto huoli = corners("explain_huoli");
    ASSERT_EQ(huoli.size(), 2u);
    // The two touches share their height and differ by 24 in x, so comparing x is enough to tell a
    // tip that follows the finger from one that does not.
    EXPECT_NE(huoli[0].x, huoli[1].x) << "at the touch";
}

TEST_F(DailyWindowTest, ClosingDropsTheTimerAndTheFillingAndKeepsTheTip) {
    open(DailyType::XSHD, 122);
    // One cell of the three in this tab is made, so the window closes in the middle of a filling.
    step(game::DailyPanel::kCellStep);
    ASSERT_TRUE(services::GlobalTimeTicket::getInstance().hasTicket("DailyPanel"));
    ctrl().closeView();
    frame();
    frame();
    EXPECT_FALSE(ctrl().isOpenView());
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("DailyPanel"));
    // The view can still be reached after closing, but its cells are gone, so the cells not yet
    // made must not appear later.
    EXPECT_TRUE(panel().cells().empty());
    // A second passes with the window closed, giving a left-over timer or filling the time to act
    // on removed nodes.
    step(1);
    // A new opening builds everything again.
    open(DailyType::RCHD);
    fillAll();
    EXPECT_EQ(cellIds(), (std::vector<int64_t>{203, 201}));
}

TEST_F(DailyWindowTest, TheTipClosesOnAnyRelease) {
    open(DailyType::XSHD, 122);
    fillAll();
    // The tip is open because the window was asked for entry 122, without any cell having been
    // touched.
    ASSERT_TRUE(ctrl().getTip()->isOpen());
    engine::EventDispatcher::getInstance().tap({5, 700});
    EXPECT_FALSE(ctrl().getTip()->isOpen());
}

// The tip's strip runs along the bottom of the screen from its left edge on every width, and
// a release at the screen's lower left corner closes it.
TEST_F(DailyWindowTest, OnEveryWidthTheTipRunsAlongTheScreensBottom) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width is set before the window opens, so window and tip are laid out for it. The
        // object lives for one pass of the loop.
        const testing_support::ScreenWidth screen(width);
        open(DailyType::XSHD);
        fillAll();
        ASSERT_NE(cell(105), nullptr);
        // The tab was opened without an entry, so it is this touch on the cell that brings up the
        // tip.
        ASSERT_TRUE(testing_support::fingerOnScreen(*cell(105)->getRoot()));
        ASSERT_TRUE(ctrl().getTip() && ctrl().getTip()->isOpen());
        const engine::Rect strip = testing_support::screenBox(*ctrl().getTip()->getRoot());
        const engine::Rect visible = testing_support::visibleArea();
        EXPECT_NEAR(strip.getMinX(), visible.getMinX(), 0.5) << ::testing::PrintToString(strip);
        EXPECT_NEAR(strip.size.width, visible.size.width, 0.5);
        engine::EventDispatcher::getInstance().tap({visible.getMinX() + 5, 5});
        EXPECT_FALSE(ctrl().getTip()->isOpen());
        // The window is closed in each pass so that the next width gets a freshly built one.
        ctrl().closeView();
        frame();
        frame();
    }
}

TEST_F(DailyWindowTest, LinksOpenTheWindow) {
    peer.clearReceived();
    // A link names the tab by text instead of the constant, and the controller has to turn "XSHD"
    // into the same tab. The tab is already set at the opening, before any answer arrives.
    base::FeatureLinks::call("DailyCtrl.openView", {Value("XSHD"), Value(122)});
    EXPECT_TRUE(ctrl().isOpenView());
    EXPECT_EQ(panel().currentTab(), DailyType::XSHD);
}

}  // namespace
}  // namespace daily_testing
