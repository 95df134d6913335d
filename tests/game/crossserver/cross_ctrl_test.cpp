/*
 * Tests the cross-server model, its controller and its window with scripted server messages and a
 * simulated clock. World data in 10921 and the role's level decide when the 18400 record is
 * requested; that record sets the step, which in turn drives the icon, the feature gates and the
 * step shown first. The window then asks for the lists in 18402 and builds its rows one per tick,
 * so tests must step the clock before counting or measuring them. Model, controller and event bus
 * are singletons, so handlers and open windows have to be released explicitly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_panel.h"
#include "game/activity/activity_fixture.h"
#include "game/cross/cross_model.h"
#include "game/crossserver/cross_ctrl.h"
#include "game/crossserver/ui/cross_panel.h"
#include "game/crossserver/ui/cross_prog_ui.h"
#include "game/crossserver/ui/prog_unit.h"
#include "game/edge_bars.h"
#include "services/global_event.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using game::CrossModel;

class CrossCtrlTest : public ActivityTest {
  protected:
    // Chat opens at step 1, the ranking at step 2.
    void SetUp() override {
        // The base set-up runs first and the table is replaced after it, so the two rows below are
        // the whole ControlSys table and any other id has no row.
        ActivityTest::SetUp();
        Value sys = Value::table();
        for (const auto& [id, need] : std::vector<std::pair<int64_t, int64_t>>{
                 {game::CrossServerTarget::Chat, 1}, {game::CrossServerTarget::Rank, 2}})
            sys.set(id, testing_support::record({{"id", Value(id)},
                                                 {"name", Value("f")},
                                                 {"need_step", Value(need)},
                                                 {"is_open", Value(1)}}));
        replaceTable("ControlSys", sys);
    }
    CrossModel& model() { return CrossModel::getInstance(); }
    // Sends the world data with a chosen opening day; the level in it stays at 50 and plays no
    // part in these tests.
    void world(int64_t openDay) {
        play(R"([{"send": 10921, "fields": {"world_lev": 50, "open_day": )" +
             std::to_string(openDay) + "}}]");
    }
    // Sends the 18400 record. A later call replaces the earlier one, which is how the tests move
    // the group from step to step or switch the feature off.
    void prog(int64_t isOpen, int64_t step, int64_t val = 10, int64_t tar = 9000) {
        play(R"([{"send": 18400, "fields": {"is_open": )" + std::to_string(isOpen) +
             R"(, "merge_index": 0, "step": )" + std::to_string(step) + R"(, "val": )" +
             std::to_string(val) + R"(, "tar_val": )" + std::to_string(tar) + "}}]");
    }
    // Step 1 with servers "s1_9", "s1_10" (the own server "s1_3" has a reward to claim).
    void steps() {
        // Step 1 is listed twice on purpose: the first element has three servers, the second has
        // "x_1". If the second were used, the number "1" would turn up in the list.
        play(R"([{"send": 18402, "fields": {"step_list": [
          {"step": 1, "srv_list": [
            {"srv_id": "s1_9", "val": 1}, {"srv_id": "s1_10", "val": 2},
            {"srv_id": "s1_3", "val": 77, "can_reward": 1,
             "role_list": [{"rid": 7, "srv_id": "s1_3", "name": "甲"}]}]},
          {"step": 2, "srv_list": [{"srv_id": "s1_5", "val": 1}]},
          {"step": 1, "srv_list": [{"srv_id": "x_1"}]}]}}])");
    }
    // A step without data gives a null list, which becomes an empty result here, so a missing step
    // shows as a plain mismatch.
    std::vector<std::string> stepNos(int64_t step) {
        std::vector<std::string> out;
        if (const auto* l = model().getStepData(step))
            for (const auto& p : *l)
                out.push_back(p.no);
        return out;
    }
};

TEST_F(CrossCtrlTest, ServerNumbersAndPlatformTags) {
    // The number is what follows the last underscore: "torvak_s1_12" gives "12" and "x_" gives an
    // empty text. Without an underscore the whole id is returned, and a missing id counts as "1".
    const std::vector<std::pair<std::optional<std::string>, std::string>> nos = {
        {"torvak_s1_12", "12"}, {"a_b", "b"}, {"plain", "plain"}, {"x_", ""}, {std::nullopt, "1"}};
    for (const auto& [id, no] : nos)
        EXPECT_EQ(CrossModel::getSrvNo(id), no) << id.value_or("<none>");
    // The code has to match in full and in case: an unknown ending such as "torvakx", an empty
    // code and upper case all give no tag.
    const std::vector<std::pair<std::string, std::optional<std::string>>> tags = {
        {"torvak", "S"},           {"torvakios", "F"}, {"torvakm", "M"},        {"torvakn", "N"},
        {"torvakx", std::nullopt}, {"", std::nullopt}, {"TORVAK", std::nullopt}};
    for (const auto& [code, tag] : tags)
        EXPECT_EQ(CrossModel::getTorvakName(code), tag) << code;
    // Both helpers come together here: the part before the first underscore gives the tag S, the
    // part after the last gives 12.
    EXPECT_EQ(CrossModel::getSrvRoleName("乙", "torvak_s1_12"), "[S12]乙");
}

TEST_F(CrossCtrlTest, StartsOnceFromTheOpenLevelAndDay) {
    // Day 10 is late enough but level 44 is not, so nothing goes out until level 45. Further
    // levels and days must not repeat the request.
    login(44);
    world(10);
    EXPECT_EQ(sentCount(18400), 0u);
    levelUp(45);
    EXPECT_EQ(sentCount(18400), 1u);
    levelUp(46);
    world(11);
    EXPECT_EQ(sentCount(18400), 1u);
}

TEST_F(CrossCtrlTest, WaitsForTheWorldDataBeforeStarting) {
    // The level is sufficient from the start, so the missing day alone holds the request back. Day
    // 3 is still refused and day 4 sends it.
    login(60);
    EXPECT_EQ(sentCount(18400), 0u);
    world(3);
    EXPECT_EQ(sentCount(18400), 0u) << "day 3 is before the opening day";
    world(4);
    EXPECT_EQ(sentCount(18400), 1u);
}

TEST_F(CrossCtrlTest, TheIconFollowsIsOpenAndTheGatesFollowTheStep) {
    login(60);
    int iconEvents = 0;
    // The handler writes to a local variable by reference, so it must be unbound before the test
    // returns; the event bus outlives the counter.
    const auto h = services::GlobalEvent::getInstance().Bind(
        "ActivityContants.ACTIVITIES_ICON", [&](const services::EventArgs&) { ++iconEvents; });
    EXPECT_FALSE(model().isChatOpen());
    EXPECT_FALSE(model().isRankOpen());
    prog(1, 1);
    EXPECT_EQ(iconEvents, 1);
    EXPECT_TRUE(item("crossserver"));
    prog(1, 1);
    EXPECT_EQ(iconEvents, 1) << "shown already";
    EXPECT_TRUE(model().isChatOpen());
    EXPECT_FALSE(model().isRankOpen()) << "rank opens at step 2";
    prog(1, 2);
    EXPECT_TRUE(model().isRankOpen());
    EXPECT_FALSE(model().isCrossOpen(999)) << "no ControlSys row";
    // Turning is_open off is the second change of the icon. The count going from 1 to 2 also shows
    // that the move to step 2 fired no event, as the icon was already there.
    prog(0, 2);
    EXPECT_EQ(iconEvents, 2);
    services::GlobalEvent::getInstance().UnBind(h);
}

TEST_F(CrossCtrlTest, RankIsOpenFromLevel100WithoutARecord) {
    // No 18400 record is played, so the rank gate opens through the level alone; chat has no such
    // way round and stays closed.
    login(100);
    EXPECT_TRUE(model().isRankOpen());
    EXPECT_FALSE(model().isChatOpen());
}

// Server numbers are compared as text, so "10" sorts before "9".
TEST_F(CrossCtrlTest, StepListsSortAsTextKeepTheFirstElementAndTakeTheOwnValue) {
    login(60);
    prog(1, 1);
    steps();
    EXPECT_EQ(stepNos(1), (std::vector<std::string>{"10", "3", "9"}));
    // The record came with val 10. The step list holds 77 for the own server "s1_3", and that
    // value replaces it.
    EXPECT_EQ(model().getProgData()["val"].toInt(), 77);
    EXPECT_EQ(model().getTopStep(), 1) << "a reward waits in step 1";
    play(R"([{"send": 18401, "fields": {"step": 1, "code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(lastToast(), "领取成功");
    // Index 1 is the own server, because the sorted numbers are "10", "3", "9". With its reward
    // taken, step 1 no longer holds the window back and the default becomes the step after the
    // current one.
    EXPECT_EQ((*model().getStepData(1))[1].data["can_reward"].toInt(), 0);
    EXPECT_EQ(model().getTopStep(), 2);
}

TEST_F(CrossCtrlTest, TheDefaultStepWithoutAClaim) {
    login(60);
    EXPECT_EQ(model().getTopStep(), 1) << "no record";
    // Without a claim the default is the current step plus one, capped at 4: step 1 gives 2, while
    // steps 3 and 4 both give 4.
    for (const auto& [step, top] :
         std::vector<std::pair<int64_t, int64_t>>{{0, 1}, {1, 2}, {3, 4}, {4, 4}}) {
        prog(1, step);
        EXPECT_EQ(model().getTopStep(), top) << step;
    }
}

TEST_F(CrossCtrlTest, TheGroupListDecidesWhoIsOfTheSameGroup) {
    login(60);
    // Until a group list has arrived, every id counts as the same group. Afterwards membership
    // decides, though a missing id still counts as the same.
    EXPECT_TRUE(model().isTheSame(std::string("anything_1")));
    play(R"([{"send": 10995, "fields": {"srv_list": [{"srv_id": "s1_3"}, {"srv_id": "s1_4"}]}}])");
    EXPECT_TRUE(model().isTheSame(std::string("s1_4")));
    EXPECT_FALSE(model().isTheSame(std::string("s2_1")));
    EXPECT_TRUE(model().isTheSame(std::nullopt));
}

TEST_F(CrossCtrlTest, TheWindowAddsServerRowsOneByOneAndMoreAtTheBottom) {
    login(60);
    prog(1, 0);
    std::string list;
    // Seven servers are one more than the window shows before it is scrolled, so the last row
    // depends on reaching the bottom.
    for (int i = 1; i <= 7; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"srv_id": "s1_)" + std::to_string(i) +
                R"(", "val": 1})";
    game::CrossCtrl::getInstance().openProgPanel(true);
    auto* panel = game::CrossCtrl::getInstance().getPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    drain();
    EXPECT_EQ(sentCount(18402), 1u);
    play(R"([{"send": 18402, "fields": {"step_list": [{"step": 1, "srv_list": [)" + list +
         "]}]}}]");
    auto page = panel->getPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->select_step, 1);
    // The answer fills the data but makes no row yet; each tick of 0.06 s then adds one.
    EXPECT_EQ(page->shown.size(), 0u);
    step(0.06);
    EXPECT_EQ(page->shown.size(), 1u);
    // Ten ticks would be enough for all seven rows, so stopping at six shows the limit at work and
    // not a lack of time.
    for (int i = 0; i < 10; ++i)
        step(0.06);
    EXPECT_EQ(page->shown.size(), 6u) << "the limit plus one";
    page->onScrollBottom();
    for (int i = 0; i < 3; ++i)
        step(0.06);
    EXPECT_EQ(page->shown.size(), 7u);
    // Rows move between shown and pool, so their sum is the number ever made. Building the same
    // step again must leave it unchanged; new rows in place of pooled ones would raise it.
    const size_t made = page->shown.size() + page->pool.size();
    page->selectStep(1, true);
    for (int i = 0; i < 10; ++i)
        step(0.06);
    EXPECT_EQ(page->shown.size() + page->pool.size(), made) << "rows are reused";
    game::CrossCtrl::getInstance().openProgPanel(false);
    // Closing takes effect on a later tick, so the clock moves before the window's state is read.
    step(0.05);
    EXPECT_FALSE(panel->isOpen());
}

// Each row is placed once, however long the list grows: the rows shown keep their places under
// the list's top edge as more come.
TEST_F(CrossCtrlTest, ServerRowsArePlacedOnceAndStayUnderTheListsTop) {
    login(60);
    prog(1, 0);
    std::string list;
    for (int i = 1; i <= 21; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"srv_id": "s1_)" + std::to_string(i) +
                R"(", "val": 1})";
    game::CrossCtrl::getInstance().openProgPanel(true);
    auto* panel = game::CrossCtrl::getInstance().getPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    play(R"([{"send": 18402, "fields": {"step_list": [{"step": 1, "srv_list": [)" + list +
         "]}]}}]");
    auto page = panel->getPage();
    ASSERT_TRUE(page);
    std::vector<engine::Vec2> placed;
    // The first round shows 6 rows, and the three scrolls before the last round must bring the
    // other 15. Eight ticks a round leave time to spare at one row per tick.
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 8; ++i) {
            step(0.06);
            // Rows recorded earlier are compared after every tick, before new ones are added, so a
            // shift is caught at the very tick that caused it.
            for (size_t k = 0; k < placed.size(); ++k) {
                const engine::Vec2 at = page->shown[k]->getRoot()->getPosition();
                EXPECT_EQ(at.x, placed[k].x) << k;
                EXPECT_EQ(at.y, placed[k].y) << "row " << k << " moved when a later one came";
            }
            for (size_t k = placed.size(); k < page->shown.size(); ++k)
                placed.push_back(page->shown[k]->getRoot()->getPosition());
        }
        page->onScrollBottom();
    }
    ASSERT_EQ(page->shown.size(), 21u);
    const auto& inner = page->scroll->getInnerContainer();
    // World coordinates are used for the edge because equal local positions alone would not show
    // that the rows still hang from the top once the container has grown.
    const double top = inner->convertToWorldSpace({0, inner->getContentSize().height}).y;
    const auto worldY = [&](size_t k) {
        return page->shown[k]->getRoot()->convertToWorldSpace({0, 0}).y;
    };
    // A row's origin is its lower edge, so its height is added to reach the top. From there each
    // row lies one height and one gap below the row before it.
    EXPECT_DOUBLE_EQ(worldY(0) + game::ProgUnit::kHeight, top);
    for (size_t k = 1; k < page->shown.size(); ++k)
        EXPECT_DOUBLE_EQ(worldY(k - 1) - worldY(k),
                         game::ProgUnit::kHeight + game::CrossProgUI::kRowGap)
            << k;
}

// The first step lists after an opening: the lead mission forces step 1 under the "begin"
// overlay, whose button walks to the mission and closes; else the default step, the "end"
// overlay showing at step 4 only.
TEST_F(CrossCtrlTest, TheLeadMissionOverlayAtTheFirstStepLists) {
    // One opening of the window: whether the lead mission is held, the current step, the step that
    // must be selected, and which overlay parts must be visible.
    struct Case {
        bool holds;
        int64_t cur_step;
        int64_t step;
        bool overlay, begin, end;
    };
    const Value mission = testing_support::record({{"bid", Value(81074)}});
    login(60);
    // In the first row step 3 would lead to step 4, but the held mission forces step 1. The second
    // goes from 1 to 2 without an overlay, and the third from 3 to 4 with the "end" overlay.
    for (const Case& c : std::vector<Case>{{true, 3, 1, true, true, false},
                                           {false, 1, 2, false, false, false},
                                           {false, 3, 4, true, false, true}}) {
        // The mission lookup is replaced before the window opens, since its answer decides the
        // first step selected. An empty value stands for a mission that is not held.
        recordLink("MissionCtrl.getMissionByBid", c.holds ? mission : Value());
        recordLink("MissionUtil.missionGoto");
        prog(1, c.cur_step);
        game::CrossCtrl::getInstance().openProgPanel(true);
        auto* panel = game::CrossCtrl::getInstance().getPanel();
        ASSERT_TRUE(panel && panel->isOpen());
        play(R"([{"send": 18402, "fields": {"step_list": [{"step": 1, "srv_list": []},
            {"step": 2, "srv_list": []}, {"step": 4, "srv_list": []}]}}])");
        auto page = panel->getPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->select_step, c.step) << c.holds;
        EXPECT_EQ(page->overlay->isVisible(), c.overlay) << c.step;
        // The normal page background and the overlay exclude each other, so exactly one of them is
        // visible for every row.
        EXPECT_EQ(page->page_bg->isVisible(), !c.overlay) << c.step;
        if (c.overlay) {
            EXPECT_EQ(page->overlay_begin->isVisible(), c.begin) << c.step;
            EXPECT_EQ(page->overlay_end->isVisible(), c.end) << c.step;
            EXPECT_EQ(page->overlay_btn->isVisible(), c.begin) << c.step;
        }
        // Rows without the mission have no button to tap and are closed by hand; the mission row
        // goes on and must be closed by its own button.
        if (!c.holds) {
            game::CrossCtrl::getInstance().openProgPanel(false);
            step(0.05);
            continue;
        }
        // Calls made while opening are dropped, so the list below holds what the tap alone caused.
        calls.clear();
        const engine::Size size = page->overlay_btn->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            page->overlay_btn->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(0.05);
        // The walk must receive the very record that the lookup returned, so its printed form is
        // compared along with the call's name.
        EXPECT_EQ(callsOf("MissionUtil"),
                  (std::vector<std::string>{"MissionUtil.missionGoto " + mission.debugString()}));
        EXPECT_FALSE(panel->isOpen());
    }
}

// The header's numbers and the row's server number are digit atlases laid out by their widths.
TEST_F(CrossCtrlTest, DigitsStandByTheirWidths) {
    login(60);
    prog(1, 0, 10, 9000);
    game::CrossCtrl::getInstance().openProgPanel(true);
    auto page = game::CrossCtrl::getInstance().getPanel()->getPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->val_label->getString(), "10");
    EXPECT_EQ(page->tar_label->getString(), "9000");
    // The right edge is the position plus the width, which fits nodes placed by their left side.
    // Each piece is set from the edge of the one before, so a longer number pushes the rest along.
    const auto right = [](const engine::Node& n) {
        return n.getPositionX() + n.getContentSize().width;
    };
    EXPECT_DOUBLE_EQ(page->gap_image->getPositionX(), right(*page->val_label) + 3);
    EXPECT_DOUBLE_EQ(page->tar_label->getPositionX(), right(*page->gap_image) + 3);
    play(R"([{"send": 18402, "fields": {"step_list": [{"step": 1, "srv_list": [
        {"srv_id": "s1_12", "val": 1}]}]}}])");
    // The row is made on the tick after the list arrives, so there is nothing to measure before
    // this.
    step(0.06);
    ASSERT_EQ(page->shown.size(), 1u);
    const auto& unit = page->shown[0];
    EXPECT_EQ(unit->no_label->getString(), "12");
    EXPECT_DOUBLE_EQ(unit->fu_image->getPositionX(), right(*unit->no_label) + 13);
    game::CrossCtrl::getInstance().openProgPanel(false);
    step(0.05);
}

// The shipped design rows: every feature of the steps has its row, so the window shows each
// step's features and the gates open with the group's step.
class CrossShippedFeaturesTest : public ActivityTest {};

TEST_F(CrossShippedFeaturesTest, EachStepShowsItsFeaturesAndTheirGatesOpen) {
    using namespace game::CrossServerTarget;
    // This fixture keeps ActivityTest's own set-up, so ControlSys has its shipped rows here and
    // not the two-row table used by CrossCtrlTest.
    login(60);
    CrossModel& model = CrossModel::getInstance();
    for (const int64_t id : {Chat, Friend, Rank, Arena, XianZun, XianMo, Race, Guild, Mine}) {
        const Value row = base::Config::get("ControlSys")[id];
        ASSERT_TRUE(row.isTable()) << id;
        // The fallback values make a missing field fail its check: 0 matches no expected id or
        // open flag, and an empty name is refused.
        EXPECT_EQ(row["id"].toInt(0), id);
        EXPECT_FALSE(row["name"].toText("").empty()) << id;
        EXPECT_EQ(row["is_open"].toInt(0), 1) << id;
    }
    play(R"([{"send": 18400, "fields": {"is_open": 1, "merge_index": 0, "step": 1, "val": 10,
              "tar_val": 9000}}])");
    EXPECT_TRUE(model.isChatOpen());
    EXPECT_TRUE(model.isFriendOpen());
    // The shipped rows open the ranking at step 1, unlike CrossCtrlTest's table, where it needs
    // step 2.
    EXPECT_TRUE(model.isRankOpen()) << "the cross ranking opens with the world connection";
    EXPECT_FALSE(model.isArenaOpen());

    game::CrossCtrl::getInstance().openProgPanel(true);
    auto* panel = game::CrossCtrl::getInstance().getPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    play(R"([{"send": 18402, "fields": {"step_list": [
        {"step": 1, "srv_list": [{"srv_id": "s1_9", "val": 1}]},
        {"step": 2, "srv_list": [{"srv_id": "s1_9", "val": 1}]},
        {"step": 3, "srv_list": [{"srv_id": "s1_9", "val": 1}]}]}}])");
    auto page = panel->getPage();
    ASSERT_TRUE(page);
    // Lists the features whose buttons are visible, in the order of the button container, so the
    // expected ids are written in that order as well.
    const auto shownFeatures = [&] {
        std::vector<int64_t> ids;
        for (const auto& [id, btn] : page->fun_btns)
            if (btn->isVisible()) ids.push_back(id);
        return ids;
    };
    page->selectStep(1, false);
    EXPECT_EQ(shownFeatures(), (std::vector<int64_t>{Chat, Friend, Rank}));
    page->selectStep(2, false);
    EXPECT_EQ(shownFeatures(), (std::vector<int64_t>{Arena, XianZun, XianMo}));
    page->selectStep(3, false);
    EXPECT_EQ(shownFeatures(), (std::vector<int64_t>{Race, Guild, Mine}));

    // The ranking's button, tapped where it stands, opens the rankings.
    page->selectStep(1, false);
    // Step 1 is selected again first, since the ranking's button is hidden on step 3. Tapping its
    // centre in world space also proves that nothing lies over it.
    const auto btn = page->fun_btns.at(Rank)->getRoot();
    const engine::Size s = btn->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        btn->convertToWorldSpace({s.width / 2, s.height / 2}));
    step(0.05);
    auto* achieve = game::AchieveCtrl::getInstance().getView();
    ASSERT_TRUE(achieve && achieve->isOpen());
    EXPECT_EQ(achieve->titleImage(), "rank_s_title");
    ASSERT_EQ(achieve->tabs().size(), 4u) << "the cross ranking tab is listed";
    EXPECT_EQ(achieve->tabs()[1].name, 3);
    game::AchieveCtrl::getInstance().closeView();
    step(0.05);
}

// The tab column hangs from near the frame's top down its right edge, standing out past it,
// wholly on the screen.
TEST_F(CrossCtrlTest, TheTabColumnHangsDownTheFramesRightEdge) {
    login(60);
    prog(1, 0);
    game::CrossCtrl::getInstance().openProgPanel(true);
    auto* panel = game::CrossCtrl::getInstance().getPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    // The window gets a tick to settle before the bar's place is measured; the shared helper then
    // compares the bar with the root panel's frame.
    step(0.1);
    ASSERT_TRUE(panel->tabBar);
    edge_bars::expectTabColumnDownRightEdge(*panel->getRootPanel(), *panel->tabBar);
    game::CrossCtrl::getInstance().openProgPanel(false);
}

}  // namespace
