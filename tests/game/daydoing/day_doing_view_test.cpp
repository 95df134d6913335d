/*
 * Checks the must-do window from outside: tests open it through its feature link, play server
 * answers, and read back labels, positions, requests and toasts. The usual order is open(), then
 * state() for a full 14103 answer, then settle(), because labels and the bar change with the
 * answer while the task rows need frames. Expected numbers come from the fixture's small table of
 * five tasks and levels 0 to 5. The last fixture class leaves that table out and runs the same
 * helpers on the client's own tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/scrolling_value.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/view/advance_main_panel.h"
#include "game/daydoing/day_doing_cell.h"
#include "game/daydoing/day_doing_panel.h"
#include "game/daydoing/day_doing_view.h"
#include "game/daydoing/daydoing_fixture.h"
#include "support/screen_box.h"

namespace daydoing_testing {
namespace {

using engine::Value;

// text() and shown() answer different questions: text() also returns the string of a hidden label,
// so a test that cares about visibility has to ask shown().
class DayDoingViewTest : public DayDoingTest {
  protected:
    // login() follows the base set-up, so the role enters with the mission table already in place.
    void SetUp() override {
        DayDoingTest::SetUp();
        login();
    }
    void open(std::optional<int64_t> id = std::nullopt, bool guide = false) {
        // Opening by the link's name tests the link's argument order too: open, activity, guide. A
        // missing activity travels as an empty Value and not as 0.
        base::FeatureLinks::call("DayDoingCtrl.openMainPanel",
                                 {Value(true), id ? Value(*id) : Value(), Value(guide)});
    }
    game::DayDoingView& view() { return *ctrl().getMainPanel().pageView(); }
    engine::NodePtr node(const std::string& name) {
        return view().root_wnd->findDescendantByName(name);
    }
    std::string text(const std::string& name) {
        const auto n = node(name);
        if (const auto* l = dynamic_cast<const engine::Label*>(n.get())) return l->getString();
        if (const auto* r = dynamic_cast<const common::RichLabel*>(n.get())) return r->getString();
        return "<none>";
    }
    bool shown(const std::string& name) {
        const auto n = node(name);
        return n && n->isVisible();
    }
    // A full answer: level, experience, today's counts.
    void state(int64_t lev, int64_t exp, const std::string& list = "[]", int64_t flag = 0) {
        // add_exp is fixed at 30, the 30 of "30/160" in the chest test; the 160 is daily_exp from
        // the table. The list goes in as JSON text, and the default empty one means that no task
        // has progress today.
        play(R"([{"send": 14103, "fields": {"lev": )" + std::to_string(lev) + R"(, "exp": )" +
             std::to_string(exp) + R"(, "add_exp": 30, "reward_flag": )" + std::to_string(flag) +
             R"(, "list": )" + list + "}}]");
    }
    size_t sent(uint32_t number) {
        drain();
        return sentCount(number);
    }
    // With the patched table the three rows are complete after the third frame, so twelve frames
    // leave a margin.
    void settle() {
        for (int i = 0; i < 12; ++i)
            frame();
    }
    std::vector<int64_t> rowIds() {
        std::vector<int64_t> ids;
        for (const auto& c : view().cells())
            ids.push_back(c->getData()["id"].toInt());
        return ids;
    }
};

TEST_F(DayDoingViewTest, OpeningAsksStateAndFindBackAndStopsTheIconDot) {
    open();
    EXPECT_EQ(sent(14103), 1u);
    EXPECT_EQ(sent(14107), 1u);
    EXPECT_TRUE(ctrl().getMainPanel().isOpen());
    // No 14103 answer has been played yet, so these are the window's starting texts. A real level
    // 0 reads "Lv.0", with one digit.
    EXPECT_EQ(text("lev_cur"), "Lv.00");
    EXPECT_EQ(text("bar_text"), "0/99");
    EXPECT_EQ(text("chest_hint"), "每日必做50级后解封");
    // The level bar "green1" on "guild_bar_bg", both 265 x 21, and the row highlight 328 x 74.
    for (const auto& [name, w, h] : std::vector<std::tuple<std::string, double, double>>{
             {"bar", 265, 21}, {"bar_bg", 265, 21}, {"current", 328, 74}}) {
        const auto n = node(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->getContentSize().width, w) << name;
        EXPECT_EQ(n->getContentSize().height, h) << name;
    }
    open();
    EXPECT_EQ(sent(14103), 2u) << "open again: both asked again";
    const auto icon = game::ActivityCtrl::getInstance().getActivityItem("daydoing");
    ASSERT_TRUE(icon);
    // The mark is taken off by hand first, so only the 14106 answer could bring it back.
    icon->removeParticle();
    play(R"([{"send": 14106, "fields": {"lev": 1}}])");
    EXPECT_FALSE(icon->isShowTishi());
}

// The server clock reads Wednesday in the client's zone: the Monday task and the level 40
// task stay out; the done guild task goes last; rows come one per frame from the second.
TEST_F(DayDoingViewTest, TheTaskListIsTodaysTasksUnfinishedFirstMadeFrameByFrame) {
    open();
    // Task 3 has 3 of 3 and is complete, task 1 has 4 of 10, and task 5, absent from the answer,
    // counts as unfinished.
    state(2, 10, R"([{"id": 3, "num": 3}, {"id": 1, "num": 4}])");
    std::vector<size_t> perFrame;
    for (int i = 0; i < 5; ++i) {
        frame();
        perFrame.push_back(view().cells().size());
    }
    EXPECT_EQ(perFrame, (std::vector<size_t>{0, 2, 3, 3, 3}));
    // By sort_id alone the order would be 3, 1, 5; being complete moves task 3 behind the other
    // two.
    EXPECT_EQ(rowIds(), (std::vector<int64_t>{1, 5, 3}));
    const auto& rows = view().cells();
    // Counted from 0, row i stands at 450 - 75 × (i + 1): 375 for the first row and 225 for the
    // third.
    EXPECT_EQ(rows[0]->getSelf()->getPositionY(), 450 - 75);
    EXPECT_EQ(rows[2]->getSelf()->getPositionY(), 450 - 225) << "fewer than six: from the top";
    EXPECT_EQ(rows[0]->getData()["com_count"].toInt(), 4);
    EXPECT_EQ(rows[2]->getData()["complete"].toInt(), 1);
    // Today's counts go into copies of the rows. Written into the shared table, they would still
    // be there when the list is built again.
    EXPECT_FALSE(base::Config::get("DailyMissionList")[1]["com_count"].isNumber())
        << "the design rows stay as shipped";
    EXPECT_TRUE(shown("current")) << "the first row is unfinished";
    // The marker stands 2 lower than its row: 373 against 375.
    EXPECT_EQ(node("current")->getPositionY(), 450 - 77);
}

TEST_F(DayDoingViewTest, ALevelShowsItsValuesTheNextLevelsHintsAndRewards) {
    open();
    state(2, 70);
    settle();
    EXPECT_EQ(text("lev_cur"), "Lv.2");
    EXPECT_EQ(text("lev_next"), "Lv.3");
    // The need is the exp of the next level: at level 2 that is the 60 of row 3, not the 40 of row
    // 2. Experience above the need is shown as it is, not cut to 60.
    EXPECT_EQ(text("bar_text"), "70/60");
    EXPECT_EQ(text("hp_value"), "300");
    EXPECT_EQ(text("atk_value"), "50");
    EXPECT_EQ(text("hp_total"), "+3%");
    // The sum is 12830 hundredths, or 128.3, and the label drops the fraction.
    EXPECT_EQ(view().power->getString(), "128");  // 300×24 + 50×106 + 10×33 hundredths
    EXPECT_TRUE(shown("levelup_effect")) << "70 covers 60";
    // The hint gives the whole attack of the next level, 80 in row 3, and not the gain of 30 over
    // the present 50.
    EXPECT_NE(text("atk_next").find("+80(下级)"), std::string::npos);
    EXPECT_NE(text("hp_per").find("+5%(3级获得)"), std::string::npos);
    EXPECT_EQ(text("next_desc"), "三级");
    EXPECT_TRUE(shown("reward_title"));
    // Pages count from 1 and rows from 0. Row 2 is the first with its res, so it has the third
    // page; row 3 repeats the res of row 0 and falls back to page 1.
    EXPECT_EQ(view().curPage(), 3) << "row 2 is on page 3";

    // Level 3 keeps 5% at level 4; the first raise is level 5.
    state(3, 10);
    // Row 4 repeats the 5% of row 3, so the hint looks past it to the 8% of row 5: it names the
    // level that raises the bonus, which need not be the next one.
    EXPECT_NE(text("def_per").find("+8%(5级获得)"), std::string::npos);
    EXPECT_FALSE(shown("levelup_effect"));
    EXPECT_EQ(view().curPage(), 1) << "row 3 has the first row's weapon: page 1";
}

TEST_F(DayDoingViewTest, AtTheTopLevelNothingIsNextAndTheButtonSendsNothing) {
    open();
    state(5, 500);
    settle();
    EXPECT_EQ(view().levelup_btn->getLabel()->getString(), "已满级");
    EXPECT_TRUE(shown("full_stamp"));
    EXPECT_FALSE(shown("levelup_effect"));
    EXPECT_FALSE(shown("reward_title"));
    EXPECT_FALSE(shown("hp_next"));
    EXPECT_FALSE(shown("power_next"));
    // The button still takes a tap at the top level; it answers with a toast, and the count of
    // 14105 must stay where it was.
    const size_t before = sent(14105);
    tap(view().levelup_btn->getButton());
    EXPECT_EQ(lastToast(), "已经达到最高等级");
    EXPECT_EQ(sent(14105), before);

    // One below the top: the next is the top and the glow follows its need.
    state(4, 100);
    EXPECT_EQ(text("lev_next"), "Lv.5");
    EXPECT_TRUE(shown("levelup_effect"));
    tap(view().levelup_btn->getButton());
    EXPECT_EQ(sent(14105), before + 1);
}

TEST_F(DayDoingViewTest, AnExperienceRefreshMovesOnlyTheBar) {
    open();
    state(1, 5);
    settle();
    EXPECT_FALSE(shown("levelup_effect"));
    // Marks the coming 14103 answer as an experience check. It has to run before the answer is
    // played; otherwise the same fields would count as a full answer, which also sets the glow.
    ctrl().sender14103(true);
    play(R"([{"send": 14103, "fields": {"lev": 1, "exp": 45, "add_exp": 0, "reward_flag": 0,
                                        "list": []}}])");
    EXPECT_EQ(text("bar_text"), "45/40");
    // 45 covers the 40 that level 2 needs, so the glow is off here only because of the kind of
    // answer.
    EXPECT_FALSE(shown("levelup_effect")) << "the glow waits for a full answer";
    EXPECT_EQ(view().cells().size(), 3u) << "the list is not rebuilt";
}

TEST_F(DayDoingViewTest, AFailedLevelUpPointsAtTheFirstUnfinishedTask) {
    open();
    state(1, 5);
    settle();
    EXPECT_FALSE(node("guide"));
    play(R"([{"send": 14105, "fields": {"code": 0, "msg": "经验不足", "lev": 1, "exp": 5}}])");
    ASSERT_TRUE(node("guide"));
    // With an empty list no task is done, so the first unfinished one is the first row. The touch
    // that removes the pointer lands on the second row, not on the one pointed at.
    EXPECT_EQ(node("guide")->getPositionX(), 45);
    // Touching a row removes the pointer.
    view().cells()[1]->addCallBackFun();
    EXPECT_FALSE(node("guide"));
}

TEST_F(DayDoingViewTest, ThePreSelectedActivityIsHighlightedWhereItStands) {
    // Recording has to be in place before open(), whose true for guide leads to the one call
    // counted at the end.
    recordLink("GuiderCtrl.autoSetUp");
    // 203 is the richang_id of task 5; the window is opened by activity and not by task id.
    open(203, true);
    state(2, 0);
    settle();
    EXPECT_TRUE(shown("current"));
    // With nothing done the order follows sort_id: 3, 1, 5. The marker goes to the activity asked
    // for, at 450 - 225 - 2 = 223, although the two rows above it are unfinished too.
    EXPECT_EQ(node("current")->getPositionY(), 450 - 225 - 2) << "task 5 is the third row";
    EXPECT_EQ(callsOf("GuiderCtrl.autoSetUp").size(), 1u);

    // Not on today's list, every task done: nothing is highlighted.
    open(999);
    state(2, 0, R"([{"id": 1, "num": 10}, {"id": 3, "num": 3}, {"id": 5, "num": 2}])");
    settle();
    EXPECT_FALSE(shown("current"));
}

TEST_F(DayDoingViewTest, TheMarkerCoversItsRowInsideTheList) {
    // Compares the boxes as they stand on the screen, so the offsets of the parent nodes count as
    // well. inside() takes the inner box first: the marker within the list, then the row within
    // the marker.
    const auto drawn = [this](int64_t row) {
        const auto list = testing_support::screenBox(*node("task_list"));
        const auto mark = testing_support::screenBox(*node("current"));
        const auto cell = testing_support::screenBox(*view().cells()[row]->getSelf());
        EXPECT_TRUE(testing_support::inside(mark, list)) << "the marker stands in the list";
        EXPECT_TRUE(testing_support::inside(cell, mark)) << "the marker covers row " << row + 1;
    };
    open();
    state(2, 10, R"([{"id": 3, "num": 3}, {"id": 1, "num": 4}])");
    settle();
    ASSERT_TRUE(shown("current"));
    drawn(0);

    // Opening again with an activity moves the marker from the first row to the third, so a
    // position left over from the first opening would fail here.
    open(203);
    state(2, 0);
    settle();
    ASSERT_TRUE(shown("current"));
    drawn(2);
}

TEST_F(DayDoingViewTest, TheChestOpensAtFiftyAndTheFindDotWaitsForThePress) {
    open();
    // Levels 49 and 50 stand on either side of the chest's limit. Both lie above the patched
    // table, whose top is 5, so the seal follows the level in the answer and not a table row.
    state(49, 0);
    settle();
    EXPECT_TRUE(shown("seal"));
    tap(node("chest").get());
    EXPECT_EQ(sent(14104), 0u) << "sealed below 50";
    state(50, 0);
    EXPECT_FALSE(shown("seal"));
    EXPECT_FALSE(shown("chest_hint"));
    EXPECT_NE(text("claim_text").find("30/160</div>经验可领取"), std::string::npos);
    tap(node("chest").get());
    EXPECT_EQ(sent(14104), 1u);
    play(R"([{"send": 14104, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_TRUE(shown("got"));

    play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 0}]}}])");
    // The button may not have a dot object yet, so the pointer is checked before its visibility.
    EXPECT_FALSE(view().find_btn->getRedPoint() && view().find_btn->getRedPoint()->isVisible());
    play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 2}]}}])");
    ASSERT_TRUE(view().find_btn->getRedPoint());
    EXPECT_TRUE(view().find_btn->getRedPoint()->isVisible());
    // From here the controller takes the find button as pressed. The dot is then hidden by hand,
    // so that the answer that lit it above can be seen to leave it dark.
    ctrl()._isFindBtnRedPointState = true;
    view().find_btn->showRedPoint(false);
    play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 2}]}}])");
    EXPECT_FALSE(view().find_btn->getRedPoint()->isVisible()) << "pressed once in this run";
}

TEST_F(DayDoingViewTest, TheBecomeStrongerButtonClosesAndDropsTheWindow) {
    open();
    tap(node("strong_btn").get());
    // The tap drops the whole panel, so nothing after it goes through view().
    EXPECT_FALSE(ctrl().hasMainPanel());
    const game::AdvanceMainPanel* advance = game::AdvanceCtrl::getInstance().mainUi();
    ASSERT_NE(advance, nullptr);
    EXPECT_TRUE(advance->isOpen()) << "the become-stronger window";
    game::AdvanceCtrl::getInstance().openAdvancePanel(false);
}

// The window on the must-do levels the client ships: a level below the top has a next level
// with its gains and rewards, and the top is the table's last level.
class DayDoingShippedLevelsTest : public DayDoingViewTest {
  protected:
    // SetUp() asks this and then leaves the fixture's table out, so the numbers in these tests
    // belong to the client's tables and change with them.
    bool shippedTables() const override { return true; }
};

TEST_F(DayDoingShippedLevelsTest, EveryLevelUpToTheTopHasItsNextLevel) {
    open();
    state(0, 10);
    settle();
    // One digit, unlike the starting "Lv.00", so the answer for level 0 has really been shown and
    // was not taken for a missing level.
    EXPECT_EQ(text("lev_cur"), "Lv.0");
    EXPECT_EQ(text("lev_next"), "Lv.1");
    EXPECT_EQ(text("bar_text"), "10/30");
    EXPECT_NE(view().levelup_btn->getLabel()->getString(), "已满级");
    EXPECT_TRUE(shown("reward_title"));
    EXPECT_NE(text("hp_next").find("+120(下级)"), std::string::npos) << text("hp_next");
    EXPECT_FALSE(text("next_desc").empty());

    // From level 50 the day's extra experience can be claimed.
    state(50, 0);
    EXPECT_EQ(text("lev_next"), "Lv.51");
    EXPECT_FALSE(shown("seal"));
    EXPECT_NE(text("claim_text").find("/160</div>经验可领取"), std::string::npos);
    EXPECT_EQ(text("hp_total"), "+5%");

    // The top level: nothing is next.
    state(60, 0);
    // At the top the next level repeats the present one; it does not run on to 61.
    EXPECT_EQ(text("lev_next"), "Lv.60");
    EXPECT_EQ(view().levelup_btn->getLabel()->getString(), "已满级");
    EXPECT_FALSE(shown("reward_title"));
}

}  // namespace
}  // namespace daydoing_testing
