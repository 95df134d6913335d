/*
 * Checks the VIP welfare page of the action window: which goals it lists and in what order, what a
 * repeated record leaves alone, how its time line counts, and how rewards and digits are drawn.
 * Goals are described by small structs and turned into the JSON of a holiday record, which either
 * answers the opening or is pushed later without a request. The player's VIP level takes part in
 * the choice of rows, so it is set before the window opens. Tests of the time line set the
 * server's clock first as well, because the end of the event is reckoned from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/node_utils.h"
#include "common/richlabel/rich_label.h"
#include "common/time_tool.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/reward_band.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_vip_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;

// One goal of the page; the level doubles as its aim, so a claim sent for level 5 carries aim 5.
// Status 0 is not met, 1 claimable and 2 claimed.
struct Goal {
    int64_t level;
    int64_t status;
    // What is still to be recharged; 0 makes the row read as free.
    int64_t more = 100;
};

// The page finds its numbers by position in int_args: the third val is the amount still to
// recharge and the fourth the VIP level. The first two are filled with 0 to keep those places.
std::string vipGoals(const std::vector<Goal>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out +=
            (i ? "," : "") + std::string(R"({"aim": )") + std::to_string(list[i].level) +
            R"(, "status": )" + std::to_string(list[i].status) +
            R"(, "item_list": [{"bid": 101, "num": 1}], "int_args": [{"val": 0}, {"val": 0}, {"val": )" +
            std::to_string(list[i].more) + R"(}, {"val": )" + std::to_string(list[i].level) + "}]}";
    return out + "]";
}

// Works on holiday 1014 with panel type 13 throughout, and keeps the role at hand so tests can set
// its VIP level.
class VipPageTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        // The role has to arrive before it can be fetched; without it the tests would have nothing
        // to set the VIP level on.
        net.deliver(10301, role);
        vo = game::RoleCtrl::getInstance().getRoleVo();
        ASSERT_NE(vo, nullptr);
    }
    void TearDown() override {
        // The list is static, so it is emptied here to keep this test's windows out of the next
        // one.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // The remaining seconds travel in the record and feed the time line; 0 means the event is over
    // on arrival.
    game::ActionVipView* open(const std::string& aims, int64_t remain = 100) {
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 1014, "panel_type": 13}]}},
                 {"expect": 16603, "fields": {"bid": 1014}},
                 {"send": 16603, "fields": {"bid": 1014, "remain_sec": )" +
             std::to_string(remain) + R"(, "aim_list": )" + aims + "}}]");
        return dynamic_cast<game::ActionVipView*>(ctrl().getMainPanel()->currentPage());
    }
    // Gives the aims from top to bottom. It reads cur_aim without a check, so it is for rows that
    // have been given a goal.
    static std::vector<int64_t> shown(const game::ActionVipView& page) {
        std::vector<int64_t> out;
        for (const auto& r : page.item_list)
            out.push_back(*r->cur_aim);
        return out;
    }
    // Sends the record unasked, as the server does on a change: no request is expected first,
    // unlike in open().
    void push(const std::string& aims, int64_t remain = 100) {
        play(R"([{"send": 16603, "fields": {"bid": 1014, "remain_sec": )" + std::to_string(remain) +
             R"(, "aim_list": )" + aims + "}}]");
    }
    // Goals of VIP levels 1 to 10: 1-3 claimed, 4-5 claimable, the rest not met.
    static std::string tenGoals() {
        std::vector<Goal> list;
        for (int64_t lev = 1; lev <= 10; ++lev)
            list.push_back({lev, lev <= 3 ? 2 : (lev <= 5 ? 1 : 0)});
        return vipGoals(list);
    }
    game::RoleVo* vo = nullptr;
};

TEST_F(VipPageTest, TheBracketAndTheClaimableComeFirstThenTheLastUnmetThenTheClaimed) {
    vo->setRoleAttribute("vip_lev", Value(5));
    std::vector<Goal> list;
    for (int64_t lev = 1; lev <= 10; ++lev)
        list.push_back({lev, lev <= 3 ? 2 : (lev <= 5 ? 1 : 0)});
    auto* page = open(vipGoals(list));
    ASSERT_NE(page, nullptr);
    // Goals 4 and 5 can be claimed and lead. Of the unmet goals 6 to 10 just the last is listed,
    // and the claimed 1 to 3 close the list.
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{4, 5, 10, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(page->scroll_view->getInnerContainerSize().height, 1550);
    // A second record replaces the rows.
    play(R"([{"send": 16603, "fields": {"bid": 1014, "remain_sec": 100, "aim_list": )" +
         vipGoals({{2, 0}, {4, 0}, {6, 0}, {8, 0}}) + "}}]");
    // Here no goal is claimable. At VIP level 5 the highest goal not above the player is 4, and 8
    // is the last unmet one; 2 and 6 are left out.
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{4, 8}));
}

// A claim pressed as the same record comes again lands: the row stays, and the lift claims once.
TEST_F(VipPageTest, AClaimPressedAsTheSameRecordComesAgainIsSentOnceAtTheLift) {
    vo->setRoleAttribute("vip_lev", Value(5));
    auto* page = open(tenGoals());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(shown(*page), (std::vector<int64_t>{4, 5, 10, 1, 2, 3}));
    // The second row is the goal of level 5. It is remembered to check later that the very same
    // row is still in place.
    const auto row = page->item_list[1];
    play(R"([{"wait": 0.2}])");
    const engine::Vec2 at = testing_support::centreOf(*row->btn->getRoot());
    // Drops what the opening sent, so the claims counted below come from this touch alone.
    peer.clearReceived();
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    // The record arrives while the finger is down. Rebuilding the rows now would take the pressed
    // button away, and the lift would claim nothing.
    push(tenGoals());
    play(R"([{"wait": 0.1}])");
    touch.touchEnded(1, at);
    drain();
    EXPECT_TRUE(page->item_list[1] == row) << "the row stays";
    EXPECT_EQ(sentField(16604, "aim"), (std::vector<int64_t>{5})) << "the lift claims once";
}

// The same record keeps the list where the player scrolled it; a record that changes a row
// draws the list afresh from its top.
TEST_F(VipPageTest, TheSameRecordKeepsTheScrollAChangedOneStartsAtTheTop) {
    vo->setRoleAttribute("vip_lev", Value(5));
    auto* page = open(tenGoals());
    ASSERT_NE(page, nullptr);
    play(R"([{"wait": 0.2}])");
    engine::ScrollView& list = *page->scroll_view;
    // The resting position is noted before the drag, as the place a fresh list has to return to.
    const double top = list.getInnerContainerPosition().y;
    ASSERT_TRUE(testing_support::dragCellsUntil(
        list, {0, 80}, [&] { return list.getInnerContainerPosition().y > top + 200; }));
    const double scrolled = list.getInnerContainerPosition().y;
    // A copy of the list, so the comparison below checks row by row that no row was replaced.
    const auto rows = page->item_list;
    push(tenGoals());
    play(R"([{"wait": 0.2}])");
    EXPECT_DOUBLE_EQ(list.getInnerContainerPosition().y, scrolled);
    EXPECT_TRUE(page->item_list == rows) << "the rows stay";

    std::vector<Goal> claimedFive;
    // Differs from tenGoals() in one status: level 5 goes from claimable to claimed. One changed
    // row is enough for a redraw from the top.
    for (int64_t lev = 1; lev <= 10; ++lev)
        claimedFive.push_back({lev, lev <= 3 || lev == 5 ? 2 : (lev == 4 ? 1 : 0)});
    push(vipGoals(claimedFive));
    play(R"([{"wait": 0.2}])");
    EXPECT_DOUBLE_EQ(list.getInnerContainerPosition().y, top);
    // The second row must now read as claimed, the status that level 5 has just taken.
    EXPECT_EQ(page->item_list[1]->btn_status, game::ActionGoalStatus::CLAIMED);
}

// The time line counts down once a second to the end the record gives, then reads that it is
// over.
TEST_F(VipPageTest, TheTimeLineCountsDownToTheEndOfTheEvent) {
    vo->setRoleAttribute("vip_lev", Value(0));
    // Sets the server's clock before the record comes, since the seconds left are counted against
    // it.
    play(R"([{"send": 10398, "fields": {"time": 1700000000}}])");
    auto* page = open(vipGoals({{1, 1}}), 3);
    ASSERT_NE(page, nullptr);
    // Builds the expected line with the same colour and time helpers, so the test fixes the count
    // and the sentence, not the format of a duration.
    const auto reads = [](int64_t s) {
        return "活动剩余时间：<div fontcolor=" + common::tranformC3bTostr(310) + ">" +
               common::TimeTool::GetTimeFormatDayII(s) + "</div>";
    };
    EXPECT_EQ(page->vip_time_label->getString(), reads(3));
    play(R"([{"wait": 1}, {"wait": 1}])");
    EXPECT_EQ(page->vip_time_label->getString(), reads(1));
    play(R"([{"wait": 1}])");
    // The third second brings the count to 0, which is still shown as a time; the notice that the
    // event is over comes one tick later.
    EXPECT_EQ(page->vip_time_label->getString(), reads(0));
    play(R"([{"wait": 1}])");
    EXPECT_EQ(page->vip_time_label->getString(), "活动已结束");
    // The record the server sends at the end says so too.
    push(vipGoals({{1, 1}}), 0);
    EXPECT_EQ(page->vip_time_label->getString(), "活动已结束");
}

// The record comes half a second into the server's second; the same record again, drawn a little
// past the next one, shows what the time line's tick shows: the seconds left by the server's clock.
TEST_F(VipPageTest, TheSameRecordMidSecondShowsTheCountTheTickShows) {
    vo->setRoleAttribute("vip_lev", Value(0));
    // With T the server's time, the record lands at T + 0.5 and is counted from the whole second
    // T, which puts the end at T + 100.
    play(R"([{"send": 10398, "fields": {"time": 1700000000}}, {"wait": 0.5}])");
    auto* page = open(vipGoals({{1, 1}}), 100);
    ASSERT_NE(page, nullptr);
    const auto reads = [](int64_t s) {
        return "活动剩余时间：<div fontcolor=" + common::tranformC3bTostr(310) + ">" +
               common::TimeTool::GetTimeFormatDayII(s) + "</div>";
    };
    EXPECT_EQ(page->vip_time_label->getString(), reads(100));
    // Now at T + 1.1 the server's second is T + 1, so 99 are left, although just 0.6 seconds have
    // passed since the record.
    play(R"([{"wait": 0.3}, {"wait": 0.3}])");
    EXPECT_EQ(page->vip_time_label->getString(), reads(99)) << "at the server's next second";
    // Still says 100. Starting over from that number would make the line jump back to 100 until
    // the next tick.
    push(vipGoals({{1, 1}}), 100);
    EXPECT_EQ(page->vip_time_label->getString(), reads(99));
    play(R"([{"wait": 0.3}])");
    EXPECT_EQ(page->vip_time_label->getString(), reads(99));
}

TEST_F(VipPageTest, ARowTellsWhatIsStillToRechargeOrThatItIsFree) {
    vo->setRoleAttribute("vip_lev", Value(0));
    // The first goal lacks nothing and reads as free; the second lacks 300 and names the sum. The
    // remaining time of 0 covers the ended event in the same opening.
    auto* page = open(vipGoals({{1, 1, 0}, {2, 0, 300}}), 0);
    ASSERT_EQ(page->item_list.size(), 2u);
    EXPECT_EQ(page->item_list[0]->desc->getString(), "（免费领取）");
    EXPECT_NE(page->item_list[1]->desc->getString().find(">300</div>元宝"), std::string::npos);
    EXPECT_EQ(page->item_list[1]->level->getString(), "2");
    EXPECT_EQ(page->vip_time_label->getString(), "活动已结束");
}

TEST_F(VipPageTest, AGoalWithoutItsLevelIsSkippedAndLogged) {
    vo->setRoleAttribute("vip_lev", Value(1));
    testing_support::LogCapture log;
    // Goal 99 names no level (three values); shown as VIP 1 it would join the bracket.
    const std::string noLevel =
        R"({"aim": 99, "status": 1, "int_args": [{"val": 0}, {"val": 0}, {"val": 0}]})";
    // Cutting the first character removes the opening bracket of the generated list, so the goal
    // without a level can be put in front while the closing bracket still fits.
    auto* page = open("[" + noLevel + "," + vipGoals({{1, 1}, {2, 0}, {3, 0}}).substr(1));
    ASSERT_NE(page, nullptr);
    // Goal 2 is absent because 3 is the last unmet one; goal 99 is absent because it was skipped.
    EXPECT_EQ(shown(*page), (std::vector<int64_t>{1, 3}));
    EXPECT_TRUE(log.contains("holiday 1014: goal 99 names no VIP level"));
}

// A reward naming no item row gets no cell: the row centres the one it shows.
TEST_F(VipPageTest, ARewardNamingNoRowLeavesTheOtherCentredAlone) {
    vo->setRoleAttribute("vip_lev", Value(0));
    testing_support::LogCapture log;
    auto* page = open(R"([{"aim": 1, "status": 0, "item_list": [{"bid": 987654, "num": 1},
                           {"bid": 101, "num": 1}],
                           "int_args": [{"val": 0}, {"val": 0}, {"val": 100}, {"val": 1}]}])");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 1u);
    const auto& cells = page->item_list[0]->item_list;
    // Two rewards were sent and one has no item row, so a single cell is made, not a second one
    // left empty.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->bid, 101);
    const double step = common::AwardItem::kWidth + 5;
    // The band begins at 55 and is 400 wide. A step is a cell plus its gap of 5, so 400 - step + 5
    // is the room beside one cell, and half of it lies to the left. Counting the dropped reward
    // would shift the cell.
    EXPECT_DOUBLE_EQ(cells[0]->getPosition().x, 55 + (400 - step + 5) / 2);
    EXPECT_TRUE(log.contains("VIP welfare"));
}

// A goal's rewards past the 400-wide band scroll, each reached by a finger on the row; a reward
// naming no row and a zero-filled one leave the row drawn as without them.
TEST_F(VipPageTest, RewardsPastTheBandScrollAndOnlyWhatCanShowIsDrawn) {
    vo->setRoleAttribute("vip_lev", Value(0));
    testing_support::LogCapture log;
    // Wraps a raw reward list in one unmet goal of VIP level 1, so the rows compared below differ
    // in their rewards alone.
    const auto goal = [](const std::string& rewards) {
        return R"([{"aim": 1, "status": 0, "item_list": )" + rewards +
               R"(, "int_args": [{"val": 0}, {"val": 0}, {"val": 100}, {"val": 1}]}])";
    };
    std::vector<std::string> dumps;
    std::vector<std::string> paddings = action_testing::unshownRewards();
    // The row without padding goes first and serves as the reference for the two dumps that
    // follow.
    paddings.insert(paddings.begin(), "");
    for (const std::string& padding : paddings) {
        auto* page = open(goal(action_testing::rewardEntries(3, "bid", "num", padding)));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->item_list.size(), 1u);
        dumps.push_back(engine::dumpScreenTree(*page->item_list[0]->getRoot()));
        // Closing after the dump makes the next padding start on a newly opened window and not as
        // an update of the rows before it.
        ctrl().closePanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    EXPECT_EQ(dumps[1], dumps[0]) << "a reward naming no row";
    EXPECT_EQ(dumps[2], dumps[0]) << "a zero-filled reward";
    auto* page = open(goal(action_testing::rewardEntries(action_testing::kMostRewards)));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->item_list.size(), 1u);
    // Moves sideways only, as the rewards overflow to the side.
    action_testing::expectEveryCellReached(page->item_list[0]->item_list, {-200, 0});
}

// The row's VIP level stands in the digit font beside the VIP picture.
TEST_F(VipPageTest, ARowShowsItsLevelInDigitsBesideTheVipPicture) {
    // The files have to be there before the window opens, because the row looks for its pictures
    // while it is built.
    for (const char* image : {"num/num5.png", "action/s_vip.png"})
        testing_support::writePng(writableDir() / "resource" / image);
    vo->setRoleAttribute("vip_lev", Value(0));
    // Level 7 is far above the player's 0; the row still shows, being the last unmet goal.
    auto* page = open(vipGoals({{7, 0, 300}}));
    ASSERT_EQ(page->item_list.size(), 1u);
    const engine::NodePtr row = page->item_list[0]->getRoot();
    const std::string dump = engine::dumpScreenTree(*row);
    const engine::NodePtr badge = row->findDescendantByName("s_vip");
    ASSERT_NE(badge, nullptr) << dump;
    EXPECT_NE(badge->describe().find("s_vip"), std::string::npos) << badge->describe();
    const engine::NodePtr digits = row->findDescendantByName("level");
    ASSERT_NE(digits, nullptr) << dump;
    EXPECT_EQ(std::string(digits->kind()), "TextAtlas");
    // The quoted form matches the complete text "7", so another digit beside it would fail the
    // check.
    EXPECT_NE(digits->describe().find("\"7\" atlas="), std::string::npos) << digits->describe();
    EXPECT_NE(digits->describe().find("num5"), std::string::npos) << digits->describe();
    EXPECT_DOUBLE_EQ(digits->getScale(), 0.45);
}

}  // namespace
