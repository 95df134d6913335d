// The sworn dungeon's side bar over the loopback peer: the floors' targets and buttons, the
// exit made once, the patrol's leader rule and the countdown.
#include <gtest/gtest.h>

#include <tuple>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/sworn/sworn_side_ui.h"
#include "game/edge_bars.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "game/team/sidebar_team_ui.h"
#include "game/team/team_side_bar_item.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

// Fixture that stands the role in map 5001 with a small Mon table, so a test only has to send
// message 13088 and read the bar. The table names bids 101, 201, 301 and 302; bid 999, used by
// several states below, has no row and so no name to show.
class SwornSideTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        Value mons = Value::table();
        mons.set(101, record({{"name", Value("禺狨王")}}));
        mons.set(201, record({{"name", Value("魔猴")}}));
        mons.set(301, record({{"name", Value("狮驼王")}}));
        mons.set(302, record({{"name", Value("鹏魔王")}}));
        // The names have to be in place before a test sends its first floor state, because the
        // target and description lines are built from them.
        testing_support::ConfigTest::replaceTable("Mon", mons);
        enterMap(5001);
    }
    // Looks the bar up afresh through the controller on each call. It gives null when no bar is
    // held or the node has another type, which is how tests see that the bar is gone after leaving
    // the dungeon.
    std::shared_ptr<game::SwornSideUI> bar() const {
        return std::dynamic_pointer_cast<game::SwornSideUI>(ctrl.swornUi.toObject<engine::Node>());
    }
    // Counts the node itself and its whole subtree, so a second copy at any depth raises the
    // number. A plain lookup by name would stop at the first and hide a duplicate.
    static size_t countNamed(const engine::Node& node, const std::string& name) {
        size_t n = node.getName() == name ? 1 : 0;
        for (const auto& child : node.getChildren())
            n += countNamed(*child, name);
        return n;
    }
    // Plays one dungeon state as message 13088. The lists text is pasted unchanged into the JSON
    // fields, so it must hold complete members separated by commas, without a trailing comma or an
    // outer brace.
    void state(int64_t floor, const std::string& lists) {
        play(R"([{"send": 13088, "fields": {"dung_bid": 20100, "floor": )" + std::to_string(floor) +
             R"(, "time_out": 0, )" + lists + "}}]");
    }
};

TEST_F(SwornSideTest, TheBarStandsAtTheRightEdgeAndFoldsOffIt) {
    state(1, R"("ElemList": [], "MonList": [], "BossList": [])");
    ASSERT_TRUE(bar());
    edge_bars::expectAtRightEdge(*bar(), 1);
    const auto& g = common::GlobalConstants::getInstance();
    // The top is the largest y because y grows upwards. The offset is divided by SCALE_RATE: at a
    // rate of 0.5, 186 would become 372 points below the screen's upper edge.
    EXPECT_NEAR(testing_support::screenBox(*bar()).getMaxY(), g.SCREEN_HEIGHT - 186 / g.SCALE_RATE,
                0.5)
        << "its top";
    const auto moving = bar()->getChildByName("moving");
    ASSERT_TRUE(moving);
    const auto panel = moving->getChildByName("panel");
    ASSERT_TRUE(panel);
    tap(bar()->getChildByName("arrow").get());
    // The panel gets 0.3 seconds of engine time to move before its place is read; right after the
    // tap it could still be on its way.
    play(R"([{"wait": 0.3}])");
    edge_bars::expectFoldedAway(*panel);
    // The same arrow folds and unfolds, so it must remain within a finger's reach while the panel
    // is off the screen.
    tap(bar()->getChildByName("arrow").get());
    play(R"([{"wait": 0.3}])");
    edge_bars::expectAtRightEdge(*panel, 1);
}

// On every screen width a finger on each tab and on the arrow does what it says, none of them
// lies under the dungeon's leave button, and that button still asks and leaves.
TEST_F(SwornSideTest, AFingerReachesTheTabsTheArrowAndTheLeaveButtonOnEveryWidth) {
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "fb_arrow.png", 40, 52);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // Going to map 1001 first takes away the bar made for the previous width. The new width is
        // set between the two map changes, so that the bar checked below is built for it.
        enterMap(1001);
        edge_bars::ScreenWidth screen(width);
        enterMap(5001);
        state(1, R"("ElemList": [], "MonList": [], "BossList": [])");
        ASSERT_TRUE(bar());
        expectTheSideFrameAndTheLeaveButtonWorkByAFinger(bar());
    }
}

// The cases run one after another on the same stay, so each also checks that nothing of the state
// before it lingers. After the killed boss, for example, the next case must bring the patrol
// button back and hide the next-floor button.
TEST_F(SwornSideTest, EachFloorShowsItsTargetAndButtons) {
    struct Case {
        const char* what;
        int64_t floor;
        const char* lists;
        const char* caption;
        const char* target;
        const char* desc;
        // In these cases patrol and next are never both true, and both are false only while stones
        // are still to be activated.
        bool patrol;
        bool next;
    };
    // A target is red while its count is short and green once it is full. Stones with status 1 or
    // 2 count as activated and status 0 does not, giving 2/3. The monkeys add up over all rows, 2
    // + 1 killed of 5 + 5, and show as 3/10 under the name of bid 201.
    const Case cases[] = {
        {"two of three stones", 1,
         R"("ElemList": [{"elem_bid": 1, "elem_status": 1}, {"elem_bid": 2, "elem_status": 2},
            {"elem_bid": 3, "elem_status": 0}], "MonList": [], "BossList": [])",
         "当前目标：", "<div fontcolor=#ff0000>阵石（激活2/3）</div>",
         "同时激活多个阵石即可召唤禺狨王，每人只能激活一个阵石", false, false},
        {"stones done, boss alive", 1,
         R"("ElemList": [{"elem_bid": 1, "elem_status": 1}], "MonList": [],
            "BossList": [{"boss_bid": 101, "kill_num": 0, "max_num": 1}])",
         "通关条件：", "<div fontcolor=#ff0000>禺狨王（击杀0/1）</div>", "击杀禺狨王进入下一层",
         true, false},
        {"boss killed", 1,
         R"("ElemList": [], "MonList": [], "BossList": [{"boss_bid": 101, "kill_num": 1, "max_num": 1}])",
         "通关条件：", "<div fontcolor=#00ff00>禺狨王（击杀1/1）</div>", "击杀禺狨王进入下一层",
         false, true},
        {"no boss after the stones", 1, R"("ElemList": [], "MonList": [], "BossList": [])",
         "通关条件：", "", "击杀进入下一层", true, false},
        {"monkeys summed under the first name", 2,
         R"("ElemList": [], "MonList": [{"mon_bid": 201, "mon_kill_num": 2, "mon_max_num": 5},
            {"mon_bid": 999, "mon_kill_num": 1, "mon_max_num": 5}], "BossList": [])",
         "当前目标：", "<div fontcolor=#ff0000>魔猴（击杀3/10）</div>",
         "请抓紧时间，分头击杀魔猴，引出猕猴王", true, false},
        {"last floor, one count short; a monster without a row counts but shows no line", 3,
         R"("ElemList": [], "MonList": [{"mon_bid": 999, "mon_kill_num": 0, "mon_max_num": 1}],
            "BossList": [{"boss_bid": 301, "kill_num": 1, "max_num": 1},
            {"boss_bid": 302, "kill_num": 1, "max_num": 1}])",
         "通关条件：",
         "<div fontcolor=#00ff00>狮驼王（击杀1/1）</div>\n<div "
         "fontcolor=#00ff00>鹏魔王（击杀1/1）</div>\n",
         "依次击杀三位大魔王，夺取金兰义书", true, false},
    };
    for (const Case& c : cases) {
        state(c.floor, c.lists);
        const auto side = bar();
        ASSERT_TRUE(side) << c.what;
        EXPECT_EQ(side->caption(), c.caption) << c.what;
        EXPECT_EQ(side->target(), c.target) << c.what;
        EXPECT_EQ(side->description(), c.desc) << c.what;
        EXPECT_EQ(side->patrolShown(), c.patrol) << c.what;
        EXPECT_EQ(side->nextShown(), c.next) << c.what;
        // This also covers the last case, where both bosses stand at 1/1. Monster 999 is still at
        // 0/1, so the floor is not done although no line on the bar says so.
        EXPECT_FALSE(side->hasExitBtn()) << c.what;
    }
    ASSERT_TRUE(bar());
    // Six states were played by now. A bar rebuilt for each of them would leave further team lists
    // or send 13200 again.
    EXPECT_EQ(countNamed(*bar(), "sidebar_team"), 1u) << "one bar for the stay";
    EXPECT_EQ(sent(13200), 1u) << "its team list asked for the team once";
}

// The tabs are 110 x 48 and the dark panel 275 x 310, whatever their pictures measure.
TEST_F(SwornSideTest, TheTabsAndThePanelTakeTheirSizes) {
    state(1, R"("ElemList": [], "MonList": [], "BossList": [])");
    const auto side = bar();
    ASSERT_TRUE(side);
    // Only the first row spells out the tuple; it fixes the element type for the braced rows after
    // it, so its sizes must be written as doubles.
    for (const auto& [name, w, h] :
         {std::tuple{"tab1", 110.0, 48.0}, {"tab2", 110.0, 48.0}, {"panel_bg", 275.0, 310.0}}) {
        SCOPED_TRACE(name);
        const auto node = side->findDescendantByName(name);
        ASSERT_TRUE(node);
        EXPECT_DOUBLE_EQ(node->getContentSize().width, w);
        EXPECT_DOUBLE_EQ(node->getContentSize().height, h);
    }
}

TEST_F(SwornSideTest, TheLastFloorDoneMakesOneExitButton) {
    // Every count is full here, including that of the monster without a row, which is what the
    // exit button waits for.
    const char* done = R"("ElemList": [], "MonList": [{"mon_bid": 999, "mon_kill_num": 1,
        "mon_max_num": 1}], "BossList": [{"boss_bid": 301, "kill_num": 1, "max_num": 1}])";
    state(3, done);
    const auto side = bar();
    ASSERT_TRUE(side && side->hasExitBtn());
    EXPECT_FALSE(side->patrolShown());
    // The same state arrives a second time and must find the button already there instead of
    // adding another.
    state(3, done);
    EXPECT_EQ(countNamed(*side, "exit_btn"), 1u);
    // Anyone may ask to leave.
    tap(side->findDescendantByName("exit_btn").get());
    // The whole main scene is dumped to text, so the check does not depend on which layer holds
    // the question.
    EXPECT_NE(engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene())
                  .find("是否要退出副本？"),
              std::string::npos);
    // The test holds its own pointers to the bar and the list, so both outlive their removal from
    // the scene and can still be examined after the map change.
    const auto list = std::dynamic_pointer_cast<game::SidebarTeamUI>(
        side->getTeamNode()->findDescendantByName("sidebar_team"));
    ASSERT_TRUE(list);
    teamLedBy(7);
    ASSERT_EQ(list->rows().size(), 2u);
    enterMap(1001);
    EXPECT_FALSE(bar());
    EXPECT_FALSE(side->getParent());
    // This team has one member, so a list that still listened would hide its second row.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 7,
        "leader_srv_id": "s1_3", "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3"}]}}])");
    EXPECT_TRUE(list->rows()[1]->isVisible()) << "the team list went with the bar";
}

// The steps build on each other: each tap flips the patrol left by the one before. The bar's
// is_auto and AutoFight's own flag are both read, since either could change without the other.
TEST_F(SwornSideTest, PatrolIsTheLeadersAndRestartsOnANewMap) {
    state(
        2,
        R"("ElemList": [], "MonList": [{"mon_bid": 201, "mon_kill_num": 0, "mon_max_num": 2}], "BossList": [])");
    const auto side = bar();
    ASSERT_TRUE(side);
    auto& patrol = game::AutoFight::getInstance();
    // No team: the role may patrol.
    tap(side->findDescendantByName("auto_btn").get());
    EXPECT_TRUE(patrol.isAuto());
    EXPECT_TRUE(side->is_auto);
    tap(side->findDescendantByName("auto_btn").get());
    EXPECT_FALSE(patrol.isAuto());
    // A member who does not lead is refused, from the patrol and the next-floor button.
    teamLedBy(8);
    tap(side->findDescendantByName("auto_btn").get());
    // The refusal shows as a toast and leaves the patrol off; the role is 7 and the team is led by
    // 8.
    EXPECT_EQ(lastToast(), "组队副本，只有队长才能自动操作");
    EXPECT_FALSE(patrol.isAuto());
    // The leader patrols; no monsters three times stops it and the label follows.
    teamLedBy(7);
    tap(side->findDescendantByName("auto_btn").get());
    EXPECT_TRUE(patrol.isAuto());
    // The next floor's map: the patrol starts again to look for its monsters.
    drain();
    // Counted after draining, so a request still under way from the patrol's first start is not
    // taken for one made on the new map.
    const size_t asked = sent(10221);
    enterMap(5001);
    EXPECT_TRUE(patrol.isAuto());
    EXPECT_TRUE(side->is_auto);
    EXPECT_GT(sent(10221), asked);
    // Its one monster beaten, the checks find none left and the patrol stops.
    play(R"([{"send": 10221, "fields": {"mons": [{"id": 3, "bid": 201, "x": 200, "y": 50}]}}])");
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    // The end of the fight alone does not stop the patrol. It stops after repeated checks that
    // find no monster, for which the seven seconds below leave room.
    EXPECT_TRUE(side->is_auto);
    run(7);
    EXPECT_FALSE(side->is_auto);
    EXPECT_FALSE(patrol.isAuto());
}

TEST_F(SwornSideTest, TheCountdownRunsToTheEndTime) {
    // The message carries an absolute end time in server seconds, not a duration, so the test
    // starts from the server clock cut to whole seconds.
    const int64_t now = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    play(R"([{"send": 13088, "fields": {"dung_bid": 20100, "floor": 2, "time_out": )" +
         std::to_string(now + 3) + R"(, "ElemList": [], "MonList": [], "BossList": []}}])");
    const auto side = bar();
    ASSERT_TRUE(side);
    EXPECT_EQ(side->timeText(), "剩余时间: 00:00:03");
    // Slightly more than one second, so the tick from 3 to 2 has surely happened and the next one
    // has not.
    run(1.05);
    EXPECT_EQ(side->timeText(), "剩余时间: 00:00:02");
    // About 4.05 seconds have passed in all, beyond the end at 3; the text must stay at zero and
    // not go below it.
    run(3);
    EXPECT_EQ(side->timeText(), "剩余时间: 00:00:00");
    // An end already past: zero at once.
    side->showActTime(now - 5);
    EXPECT_EQ(side->timeText(), "剩余时间: 00:00:00");

    // Leaving the dungeon takes the bar away with its countdown.
    const int64_t later = static_cast<int64_t>(services::GameNet::getInstance().getTime());
    // A new end time starts the countdown again after it has run out.
    play(R"([{"send": 13088, "fields": {"dung_bid": 20100, "floor": 2, "time_out": )" +
         std::to_string(later + 10) + R"(, "ElemList": [], "MonList": [], "BossList": []}}])");
    const std::string shown = side->timeText();
    enterMap(1001);
    EXPECT_FALSE(side->getParent());
    // Two ticks would fall into this time, so an unchanged text shows that the countdown stopped
    // with the bar.
    run(2.1);
    EXPECT_EQ(side->timeText(), shown);
}

}  // namespace

namespace {

// A node's box in screen points.
engine::Rect boxOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // Both corners go through the node's transform, so the scale of its parents is included: a
    // node 100 wide under a parent scaled by 0.5 gives a box 50 wide. The result fits only nodes
    // that are not rotated.
    const engine::Vec2 lo = node.convertToWorldSpace({0, 0});
    const engine::Vec2 hi = node.convertToWorldSpace({size.width, size.height});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST_F(SwornSideTest, TheFloorTitleStandsOnAStripAndTheDescriptionFollowsTheTarget) {
    // The pictures must exist before the first state builds the bar; the strip's expected width of
    // 240 comes from this one.
    testing_support::writePng(writableDir() / "resource" / "fb_common" / "title_bg.png", 240, 30);
    testing_support::writePng(writableDir() / "resource" / "common" / "line5.png", 10, 2);
    // Floor 3 lists three lines, floor 1 one; the gaps are 6 and 10.
    const struct {
        int64_t floor;
        const char* lists;
        // The same gap is expected three times down the column: target to line, line to caption,
        // caption to description.
        double gap;
    } cases[] = {
        {3, R"("ElemList": [], "MonList": [{"mon_bid": 201, "mon_kill_num": 1, "mon_max_num": 5}],
             "BossList": [{"boss_bid": 301, "kill_num": 0, "max_num": 1},
                          {"boss_bid": 302, "kill_num": 0, "max_num": 1}])",
         6},
        {1, R"("ElemList": [{"elem_status": 0}], "MonList": [], "BossList": [])", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        state(c.floor, c.lists);
        const auto side = bar();
        ASSERT_TRUE(side);
        // A missing node is reported without ending the test, because a fatal assertion cannot be
        // used in a lambda that returns a value. The empty box lets the remaining checks run.
        const auto at = [&](const char* name) {
            const auto n = side->getPanel()->findDescendantByName(name);
            EXPECT_TRUE(n) << name;
            return n ? boxOf(*n) : engine::Rect{};
        };
        const engine::Rect strip = at("title_strip");
        const engine::Rect title = at("title");
        EXPECT_DOUBLE_EQ(strip.size.width, 240);
        EXPECT_NEAR(strip.getMidX(), title.getMidX(), 0.5) << "the title is centred on its strip";
        EXPECT_NEAR(strip.getMidY(), title.getMidY(), 0.5);
        const engine::Rect target = at("target");
        const engine::Rect line = at("separator");
        const engine::Rect caption = at("desc_caption");
        const engine::Rect desc = at("desc");
        EXPECT_GT(target.size.height, 0);
        // Lower on the screen means a smaller y. With the target's bottom at 200 and a gap of 6,
        // the line's top is expected at 194.
        EXPECT_NEAR(line.getMaxY(), target.getMinY() - c.gap, 0.5) << "the line under the target";
        EXPECT_NEAR(caption.getMaxY(), line.getMinY() - c.gap, 0.5);
        // A label's drawn box and its displayed size differ by under a point.
        EXPECT_NEAR(desc.getMaxY(), caption.getMinY() - c.gap, 1);
    }
}

}  // namespace
