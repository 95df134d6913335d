/*
 * Drives single rows of the goals window through the loopback peer and reads their buttons, marks
 * and progress back as short strings. A test first sets the server's state, which the fixture
 * remembers, and then asks for a row by day, group and key. That lookup closes an open window,
 * opens it anew, replays the remembered state and searches the filled list, so a state has to be
 * set before a row is asked for. Rows found are held by shared pointer, because the next lookup
 * closes the window that showed them. The tests then compare looks, tap buttons and check the
 * requests, toasts and events that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/color_filter.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/dailygoal/goal_fixture.h"
#include "game/dailygoal/view/goal_main_panel.h"
#include "game/dailygoal/view/goal_scroll_unit.h"
#include "game/dailygoal/view/goal_sub_panel.h"

namespace {

using engine::Value;
using game::GoalScrollUnit;
using goal_testing::buttonText;
using goal_testing::innerButton;
using goal_testing::nodeText;
using goal_testing::shown;
using Tab = game::GoalModel::GroupTab;
using Kind = game::GoalModel::DailyGroup;

class GoalRowsTest : public goal_testing::GoalTest {
  protected:
    void TearDown() override {
        checkScreensLeftOpen();
        // Members die with the fixture object, which is after TearDown() has run. Without this
        // line the held rows would outlive the base class's teardown.
        rows.clear();
        GoalTest::TearDown();
    }
    // The server's state, kept to answer the window's next opening with.
    void state(int64_t day, const std::string& dayList) {
        // This overload hides the base class's state(), so a test here sets just the day and the
        // day list. The other arguments keep the base defaults.
        goalDay = day;
        stateDays = dayList;
        GoalTest::state(day, dayList);
    }
    // The row of a day's group as the goals window shows it, opened at that day and group and
    // answered with the last state: a task by id, a welfare row by kind (a charge by its type).
    GoalScrollUnit& row(int64_t day, int64_t group, int64_t key, int64_t type = 0) {
        // A window left open by the previous lookup is closed first and given three frames, so
        // that each lookup goes through a full opening with its own day and group.
        if (goals().getPanel() && goals().getPanel()->isOpen()) {
            goals().closeGoalPanelII();
            frame(3);
        }
        // The page follows from the day: days up to 7 lie on page 1, later ones on page 2, so day
        // 7 gives 1 and day 8 gives 2.
        goals().openGoalPanel(true, Value(day <= 7 ? 1 : 2), Value(day), Value(group));
        frame();
        // The base version is named on purpose: the remembered values are replayed to the new
        // window here, not stored again.
        GoalTest::state(goalDay, stateDays);
        // Rows are made at most one per frame, so the list needs a run of frames to fill before it
        // is searched.
        frame(30);
        auto* list = goals().getPanel()->getSubPanel()->getCellScroll();
        // Units are numbered from 1, so the last valid index equals the count.
        for (int64_t n = 1; n <= static_cast<int64_t>(list->getUnitCount()); ++n) {
            auto* unit = dynamic_cast<GoalScrollUnit*>(list->getUnit(n));
            if (!unit || !unit->isVisible()) continue;
            // Daily rows are told apart by kind. Type 0 leaves the charge type open, while Charge
            // with type 2 matches the second tier alone. In other groups the key is compared with
            // the task id.
            const bool found = group == Tab::Daily
                                   ? unit->isGroup(key) && (type == 0 || unit->isCharge(type))
                                   : unit->getID() == key;
            if (found) {
                // The extra owner keeps the returned reference valid after the window closes. It
                // refers to the unit itself and not to the vector's element, so growth of the
                // vector does no harm to it.
                rows.push_back(std::static_pointer_cast<GoalScrollUnit>(unit->shared_from_this()));
                return *unit;
            }
        }
        // A reference has to be returned even when nothing matches. The failure is recorded and a
        // fresh unit is handed out, so the caller's expectations can still run.
        ADD_FAILURE() << "no row " << day << " " << group << " " << key << " " << type;
        rows.push_back(GoalScrollUnit::create());
        return *rows.back();
    }
    static const engine::Node* part(const GoalScrollUnit& r, const char* name) {
        return r.findDescendantByName(name).get();
    }
    // "pick+", "pick-" (greyed), "move:<text>", "charge", "dot", "got", joined by spaces.
    static std::string look(const GoalScrollUnit& r) {
        // The words come out in a fixed order, pick, move, charge, dot, got, with a space between
        // two of them, so a test can compare the whole look: a claimable row reads "pick+ dot".
        std::string out;
        const auto add = [&out](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
        if (const auto* p = part(r, "pickBtn"); shown(p))
            add(innerButton(p)->isTouchEnabled() ? "pick+" : "pick-");
        // The grey mark is read from the drawing filter and not from the touch state, because a
        // greyed go button still takes a tap and answers it with a toast.
        if (const auto* m = part(r, "moveBtn"); shown(m))
            add("move:" + buttonText(m) +
                (engine::describeFilter(*innerButton(m)) == "grey" ? "(grey)" : ""));
        if (shown(part(r, "rechargeBtn"))) add("charge");
        if (shown(part(r, "redIcon"))) add("dot");
        if (shown(part(r, "gainFlag"))) add("got");
        return out;
    }
    static std::string prog(const GoalScrollUnit& r) { return nodeText(part(r, "lblProg")); }
    // Builds a list that holds day 1 alone. The two reward numbers are claim states: 0 not earned,
    // 1 claimable, 2 claimed.
    static std::string days(const std::string& tasks, int64_t login = 0, int64_t lev = 0) {
        return R"([{"day": 1, "login_reward": )" + std::to_string(login) + R"(, "lev_reward": )" +
               std::to_string(lev) + R"(, "task_list": [)" + tasks +
               R"(], "grow_list": [], "is_buy": 0}])";
    }
    // The rows found, kept past the window that showed them.
    std::vector<std::shared_ptr<GoalScrollUnit>> rows;
    int64_t goalDay = 0;
    std::string stateDays = "[]";
};

TEST_F(GoalRowsTest, RowStatesFollowTheModel) {
    struct Case {
        const char* what;
        int64_t goalDay;
        std::string days;
        int64_t group, key, type;
        std::string look, prog;
    };
    // Left open after the reward key, so t101 + "1}" completes the record. The count stays at 3 of
    // 5 in each use, which shows that the reward number, not the count, decides whether the row
    // can be claimed.
    const std::string t101 = R"({"task_id": 101, "finish_num": 3, "reward": )";
    // Status 9, unknown to the other cases, reads as claimed. On goal day 8 the tasks of day 1 are
    // out of date: the go button turns grey, but a reward already earned can still be claimed.
    const Case cases[] = {
        {"task without a record", 3, days(""), Tab::Today, 101, 0, "move:前 往", "(0/5)"},
        {"task not earned", 3, days(t101 + "0}"), Tab::Today, 101, 0, "move:前 往", "(3/5)"},
        {"task claimable", 3, days(t101 + "1}"), Tab::Today, 101, 0, "pick+ dot", "(3/5)"},
        {"task claimed", 3, days(t101 + "2}"), Tab::Today, 101, 0, "got", "(3/5)"},
        {"task of another status", 3, days(t101 + "9}"), Tab::Today, 101, 0, "got", "(3/5)"},
        {"task above the role's level", 3, days(""), Tab::Today, 102, 0, "move:50级开启", "(0/1)"},
        {"task of a day out of date", 8, days(t101 + "0}"), Tab::Today, 101, 0, "move:前 往(grey)",
         "(3/5)"},
        {"claimable task out of date", 8, days(t101 + "1}"), Tab::Today, 101, 0, "pick+ dot",
         "(3/5)"},
        {"login not earned", 3, days("", 0), Tab::Daily, Kind::Login, 0, "pick-", ""},
        {"login claimable", 3, days("", 1), Tab::Daily, Kind::Login, 0, "pick+ dot", ""},
        {"level claimed", 3, days("", 0, 2), Tab::Daily, Kind::Level, 0, "got", "(30/40)"},
        {"login of a day the state lacks", 3, "[]", Tab::Daily, Kind::Login, 0, "pick-", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state(c.goalDay, c.days);
        // The row is one of day 1 in each case. The goal day of the case moves the present, not
        // the day looked at.
        const GoalScrollUnit& r = row(1, c.group, c.key, c.type);
        EXPECT_EQ(look(r), c.look);
        EXPECT_EQ(prog(r), c.prog);
    }
}

TEST_F(GoalRowsTest, ChargeRowsAndTheLevelProgress) {
    state(1, days(""));
    struct Case {
        int64_t gold;
        std::string claimed, look;
    };
    // Tier 1 needs 60 gold: 59 is one short and leaves the recharge button, 60 makes it claimable,
    // and the same 60 with type 1 in the claimed list shows it as taken.
    for (const Case& c :
         {Case{59, "", "charge"}, Case{60, "", "pick+ dot"}, Case{60, R"({"type": 1})", "got"}}) {
        recharge(1, c.gold, c.claimed);
        const GoalScrollUnit& r = row(1, Tab::Daily, Kind::Charge, 1);
        EXPECT_EQ(look(r), c.look) << c.gold << " " << c.claimed;
    }
    // The loop's last recharge state is still in force, so the description counts 60 gold for
    // today.
    const GoalScrollUnit& charge = row(1, Tab::Daily, Kind::Charge, 1);
    EXPECT_NE(
        nodeText(part(charge, "lblDesc")).find("今日累计充值 <div fontcolor=#00ff00>60</div>"),
        std::string::npos);
    ASSERT_EQ(charge.getShowList().size(), 2u);
    EXPECT_EQ(charge.getShowList()[0]->effect, nullptr);
    EXPECT_NE(charge.getShowList()[1]->effect, nullptr) << "effect_pos marks the second";
    const GoalScrollUnit& other = row(1, Tab::Daily, Kind::Charge, 2);
    EXPECT_NE(nodeText(part(other, "lblDesc")).find(">0</div>"), std::string::npos)
        << "a type without a gold step shows 0";

    // The level row's progress is capped at the required level.
    for (const auto& [level, text] : {std::pair{30, "(30/40)"}, std::pair{45, "(40/40)"}}) {
        // The smaller of the two levels is shown: level 30 gives 30 of 40, and level 45 gives 40
        // of 40, not 45.
        levelUp(level);
        EXPECT_EQ(prog(row(1, Tab::Daily, Kind::Level)), text);
    }
}

TEST_F(GoalRowsTest, RewardCellsSkipAssetsWithoutACodeAndReuseCells) {
    state(3, days(""));
    // The reference must keep pointing at the unit in the open window. Another row() call before
    // the tab is tapped would close that window, and the refill of this unit could not be seen.
    GoalScrollUnit& r = row(1, Tab::Daily, Kind::Login);
    ASSERT_EQ(r.getShowList().size(), 2u) << "the item and the gold, not the unknown key";
    EXPECT_EQ(r.getShowList()[0]->bid, 10001);
    EXPECT_EQ(r.getShowList()[1]->bid, 1);
    EXPECT_DOUBLE_EQ(r.getShowList()[1]->getPosition().x - r.getShowList()[0]->getPosition().x, 80);
    // The same row refilled with a one-reward task, as the player turns to the day's tasks,
    // keeps its cells, the second hidden.
    tap(goals().getPanel()->getSubPanel()->getGroupTab()->getBtnByIndex(2)->getRoot());
    frame(30);
    ASSERT_EQ(r.getID(), 101);
    ASSERT_EQ(r.getShowList().size(), 2u);
    EXPECT_TRUE(r.getShowList()[0]->getRoot()->isVisible());
    EXPECT_FALSE(r.getShowList()[1]->getRoot()->isVisible());
    EXPECT_EQ(look(r), "move:前 往") << "a refill starts from a clean state";
}

TEST_F(GoalRowsTest, ClaimButtonsSendTheirKindsRequest) {
    recharge(1, 60);
    // With reward 1 for login, level and task 101, and 60 gold for tier 1, all four rows are
    // claimable at once and can be pressed without an answer in between.
    state(3, days(R"({"task_id": 101, "finish_num": 5, "reward": 1})", 1, 1));
    tap(innerButton(part(row(1, Tab::Daily, Kind::Login), "pickBtn")));
    tap(innerButton(part(row(1, Tab::Daily, Kind::Level), "pickBtn")));
    tap(innerButton(part(row(1, Tab::Daily, Kind::Charge, 1), "pickBtn")));
    tap(innerButton(part(row(1, Tab::Today, 101), "pickBtn")));
    // The requests are expected in the order of the taps. Each carries its own key: the day for
    // login and level, the type for a charge, the day and task id for a task.
    play(R"([{"expect": 17111, "fields": {"day": 1}}, {"expect": 17112, "fields": {"day": 1}},
             {"expect": 17101, "fields": {"type": 1}},
             {"expect": 17113, "fields": {"day": 1, "task_id": 101}}])");
    EXPECT_EQ(look(*rows.back()), "pick+ dot") << "the row waits for the answer's event";
}

TEST_F(GoalRowsTest, GoButtonByModeAndDay) {
    state(3, days(""));
    // Task 102 needs level 50 and the role is at 30, so the tap ends in a toast that names the
    // level.
    tap(innerButton(part(row(1, Tab::Today, 102), "moveBtn")));
    EXPECT_EQ(lastToast(), "角色达到50级开启");
    state(8, days(""));
    tap(innerButton(part(row(1, Tab::Today, 101), "moveBtn")));
    EXPECT_EQ(lastToast(), "该目标完成时间已结束");
    EXPECT_FALSE(game::DailyCtrl::getInstance().getView() &&
                 game::DailyCtrl::getInstance().getView()->isOpen())
        << "nothing opens";
}

// The router fires CloseOtherPanel for a window source before it opens the target; the row
// fires nothing after, so the target stays open.
TEST_F(GoalRowsTest, GoToAWindowClosesOthersOnceBeforeTheJump) {
    state(3, days(""));
    auto& daily = game::DailyCtrl::getInstance();
    std::vector<std::string> order;
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        common::CommonBackground::CloseOtherPanel, [&](const services::EventArgs&) {
            // Records whether the target was already open when the event fired. A single "close"
            // therefore proves two things: the event came once, and it came before the target
            // opened.
            order.push_back(daily.getView() && daily.getView()->isOpen() ? "close(open)" : "close");
        }));
    tap(innerButton(part(row(1, Tab::Today, 101), "moveBtn")));
    frame(3);
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    ASSERT_TRUE(daily.getView());
    EXPECT_TRUE(daily.getView()->isOpen()) << "the target stays open";
    daily.getView()->close();
    frame(3);

    // A source that opens no window closes every view instead.
    order.clear();
    // Traced from here on, so the events of the first jump are not in the record.
    trace(base::BaseView::CLOSE_OTHER_VIEW);
    tap(innerButton(part(row(1, Tab::Grow, 201), "moveBtn")));
    // The first binding is still in place, so an empty order shows that CloseOtherPanel did not
    // fire for this jump.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"CLOSE_OTHER_VIEW"}));
}

TEST_F(GoalRowsTest, RechargeButtonLeavesThenOpensIngotRecharge) {
    // No gold leaves tier 1 unreached, so its row shows the recharge button instead of the claim
    // button.
    recharge(1, 0);
    state(1, days(""));
    trace(common::CommonBackground::CloseOtherPanel);
    trace(game::ChongzhiEvent::OPENVIEW);
    tap(innerButton(part(row(1, Tab::Daily, Kind::Charge, 1), "rechargeBtn")));
    // Events are recorded as they fire, so this comparison also fixes their order: the other
    // panels are told to close before the recharge view is asked for.
    EXPECT_EQ(events, (std::vector<std::string>{"CommonBackground_CloseOtherPanel", "OPENVIEW 1"}));
}

}  // namespace
