/*
 * Tests the goals window as a whole with scripted server messages and simulated fingers: where it
 * opens, its tabs, the day's offer, the row list, the progress strip, the countdown, the red dots
 * and the way out and back. The fixture's open() asks for the window, checks that the state was
 * requested and answers it, so a test has a filled window after one call. Further messages are
 * then pushed into the open window, and the tests read single values or compare dumps of the drawn
 * tree from before and after. The window hangs on the controller singleton, so a case that needs a
 * new opening closes the old one first. The recharge tests at the end build on the same fixture
 * and add the daily recharge state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <string>
#include <vector>

#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/color_filter.h"
#include "engine/drawing/sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/dailygoal/goal_fixture.h"
#include "game/dailygoal/view/goal_buy_unit.h"
#include "game/dailygoal/view/goal_main_panel.h"
#include "game/dailygoal/view/goal_scroll_unit.h"
#include "game/dailygoal/view/goal_sub_panel.h"
#include "game/role/role_ctrl.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/list_rows.h"
#include "support/picture_size.h"
#include "support/screen_box.h"

namespace {

using engine::Value;
using game::GoalScrollUnit;
using game::GoalSubPanel;
using goal_testing::buttonText;
using goal_testing::innerButton;
using goal_testing::nodeText;
using Tab = game::GoalModel::GroupTab;

class GoalWindowTest : public goal_testing::GoalTest {
  protected:
    // Opens the window with the wishes and answers its 17110 with a state on `day`.
    void open(int64_t day, Value page = {}, Value wishDay = {}, Value group = {},
              const std::string& days = "[]", const std::string& more = "",
              int64_t endTime = 1700900000) {
        // Requests from earlier steps are dropped, so that the 17110 expected below belongs to
        // this opening.
        peer.clearReceived();
        goals().openGoalPanel(true, page, wishDay, group);
        frame();
        play(R"([{"expect": 17110}])");
        // The wishes for page, day and group take effect when this first state arrives, not when
        // the window is opened.
        state(day, days, more, endTime);
        frame();
    }
    // Day 2 holds eight tasks (ids 201 to 208), more than the list shows at once.
    void eightTasksOnDayTwo() {
        Value tasks = base::Config::get("RegisterTaskTask");
        Value many = Value::table();
        // The ids are 200 + i and the sort keys i, so task 203 is the third by sort order. Tables
        // count from 1 here.
        for (int64_t i = 1; i <= 8; ++i)
            many.set(i, json(R"({"id": )" + std::to_string(200 + i) + R"(, "sort": )" +
                             std::to_string(i) + R"(, "task_desc": "任务", "finish_num": 1})"));
        Value day2 = Value::table();
        day2.set(1, many);
        // Replaces the entry of day 2 alone and leaves those of the other days as they are.
        tasks.set(2, day2);
        replaceTable("RegisterTaskTask", tasks);
        // Tests call this helper before open(), so the state that open() sends arrives after the
        // reset.
        model().reset();
    }
    void close() {
        goals().closeGoalPanelII();
        frame(3);
    }
    // Neither this nor sub() checks for null, so both need a window that has been opened before.
    game::GoalMainPanel& win() { return *goals().getPanel(); }
    GoalSubPanel& sub() { return *win().getSubPanel(); }
    common::TabSelectBar* pageTabs() { return win().tabBar.get(); }
    // The day tab of the shown half at a position.
    common::TabSelectBtn& dayTab(int position) {
        // Positions count from 1 within the half that is shown: with page 2 up, position 1 is day
        // 8.
        common::TabSelectBar* bar =
            sub().getPage() == 1 ? sub().getFormerTab() : sub().getLatterTab();
        return *bar->getBtnByIndex(position);
    }
    // The rows come in list order, without hidden units. The pointers are borrowed from the list,
    // so they are fetched again after anything that may rebuild it.
    std::vector<GoalScrollUnit*> shownRows() {
        std::vector<GoalScrollUnit*> out;
        auto* list = sub().getCellScroll();
        for (int64_t n = 1; n <= static_cast<int64_t>(list->getUnitCount()); ++n)
            if (auto* u = dynamic_cast<GoalScrollUnit*>(list->getUnit(n)); u && u->isVisible())
                out.push_back(u);
        return out;
    }
};

TEST_F(GoalWindowTest, TheFirstDataOpensThePageAndDayByTheGoalDayAndTheWishes) {
    struct Case {
        const char* what;
        int64_t goalDay;
        Value page, day, group;
        bool tabs;
        int64_t shownPage, shownDay, shownGroup;
        const char* time;  // nullptr: not checked
    };
    // An empty Value means no wish. A wish that cannot be met falls back: day 7 on goal day 3
    // gives day 3, and day 14 on page 2 at goal day 5 gives day 8, the first of that half. The
    // same day 8 stands in for goal day 20, which has no tab.
    const Case cases[] = {
        {"day 8 shows both halves", 8, {}, {}, {}, true, 2, 8, Tab::Daily, nullptr},
        {"day 10 has no page tabs", 10, {}, {}, {}, false, 2, 10, Tab::Daily, nullptr},
        {"no tab bears day 20", 20, {}, {}, {}, false, 2, 8, Tab::Daily, "已结束"},
        {"a wished day not open yet", 3, Value(1), Value(7), {}, false, 1, 3, Tab::Daily, nullptr},
        {"the latter half has no day 5",
         5,
         Value(2),
         Value(14),
         {},
         false,
         2,
         8,
         Tab::Daily,
         nullptr},
        {"a wished group", 3, {}, {}, Value(Tab::Grow), false, 1, 3, Tab::Grow, nullptr},
        {"day 7 counts to the former end", 7, {}, {}, {}, false, 1, 7, Tab::Daily, "3天10时"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.goalDay, c.page, c.day, c.group);
        ASSERT_TRUE(win().isOpen());
        // The page tabs exist only while both halves can be shown. Among these cases that is goal
        // day 8, and on the others the pointer is null.
        EXPECT_EQ(pageTabs() != nullptr, c.tabs);
        EXPECT_EQ(sub().getPage(), c.shownPage);
        EXPECT_EQ(sub().getCurDay(), c.shownDay);
        EXPECT_EQ(sub().getCurGroup(), c.shownGroup);
        if (c.time) {
            EXPECT_EQ(sub().timeText(), c.time);
        }
        close();
    }

    // Day 8: "前七天" shows day 1, whose half is over; "后七天" counts down to the end.
    open(8);
    // The former half ends seven days before the end time. That is why day 7 read 3 days 10 hours
    // above, while day 8 reads 10 days 10 hours with the same end time.
    ASSERT_TRUE(pageTabs());
    EXPECT_EQ(pageTabs()->getSelectIndex(), 2);
    EXPECT_EQ(sub().timeText(), "10天10时");
    tap(pageTabs()->getBtnByIndex(1)->getRoot());
    EXPECT_EQ(sub().getPage(), 1);
    EXPECT_EQ(sub().getCurDay(), 1);
    EXPECT_EQ(sub().timeText(), "已结束");
    // A later state moves nothing shown.
    state(8);
    EXPECT_EQ(sub().getCurDay(), 1);
}

TEST_F(GoalWindowTest, TheWindowGoesWithADirectorReset) {
    open(1);
    // A weak pointer does not keep the window alive, so its expiry after the reset proves that no
    // other owner is left. The check before the reset rules out a pointer that was empty from the
    // start.
    const std::weak_ptr<game::GoalMainPanel> window = win().weak_from_this();
    ASSERT_FALSE(window.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(window.expired());
}

TEST_F(GoalWindowTest, DayTabsRefuseDaysNotOpenAndGreyThem) {
    open(4);
    // Goal day 4 is the last open day, so the grey starts at tab 5.
    EXPECT_EQ(engine::describeFilter(*dayTab(5).getRoot()), "grey");
    EXPECT_EQ(engine::describeFilter(*dayTab(4).getRoot()), "");
    // Tab 7 is not open either on day 4, so its banner is looked at apart from the tab, whose
    // filter must not reach it.
    const auto banner = dayTab(7).getRoot()->getChildByName("banner_text");
    ASSERT_TRUE(banner);
    EXPECT_EQ(engine::describeFilter(*banner), "") << "the banner stays in colour";
    EXPECT_EQ(goal_testing::nodeText(banner.get()), "送悟空");
    tap(dayTab(6).getRoot());
    EXPECT_EQ(lastToast(), "注册第6天才可开启");
    EXPECT_EQ(sub().getCurDay(), 4);
    tap(dayTab(1).getRoot());
    EXPECT_EQ(sub().getCurDay(), 1);
    // The fourth group tab hides the row list and shows the offer instead. The offer belongs to
    // the day picked above, 1, and not to the goal day, 4.
    tap(sub().getGroupTab()->getBtnByIndex(4)->getRoot());
    EXPECT_EQ(sub().getCurGroup(), Tab::Discount);
    EXPECT_FALSE(sub().getCellScroll()->isVisible());
    ASSERT_TRUE(sub().getBuyUi());
    EXPECT_EQ(sub().getBuyUi()->getDay(), 1);
}

// The day's offer stands in the place of the row list it replaces, on the screen, and its buy
// button takes a finger at its centre.
TEST_F(GoalWindowTest, TheOfferStandsWhereTheListWasAndItsButtonTakesATap) {
    open(1);
    tap(sub().getGroupTab()->getBtnByIndex(4)->getRoot());
    ASSERT_EQ(sub().getCurGroup(), Tab::Discount);
    ASSERT_TRUE(sub().getBuyUi() && sub().getBuyUi()->isVisible());
    const engine::Rect offer = testing_support::screenBox(*sub().getBuyUi());
    EXPECT_TRUE(testing_support::inside(offer, testing_support::screenBox(*sub().getCellScroll())))
        << testing::PrintToString(offer);
    const engine::Size screen = engine::Director::getInstance().getWinSize();
    EXPECT_TRUE(testing_support::inside(offer, {{0, 0}, screen})) << testing::PrintToString(offer);
    // Pressed as the state comes again, the button keeps the finger and the lift asks once.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    const engine::Vec2 at =
        testing_support::centreOf(*sub().getBuyUi()->findDescendantByName("buyBtn"));
    auto& touch = engine::EventDispatcher::getInstance();
    // The touch is split into its press and its lift so that a state can land between them.
    touch.touchBegan(1, at);
    frame();
    // Taken after a frame with the finger down, so the pressed look is part of the comparison. A
    // button that was rebuilt or let go by the new state would show as a difference.
    const std::string before = engine::dumpScreenTree(*win().getRootPanel());
    state(1);
    frame();
    EXPECT_EQ(engine::dumpScreenTree(*win().getRootPanel()), before);
    touch.touchEnded(1, at);
    frame();
    // The dialogs are counted rather than looked up, so a lift that was handled twice would show
    // as 2.
    size_t asked = 0;
    // A recursive lambda has to call itself by name, hence std::function captured by reference.
    // The walk covers the whole running scene, because the dialog need not be a child of the goals
    // window.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        asked += n.getName() == common::CommonAlert::kRootName;
        for (const auto& child : n.getChildren())
            walk(*child);
    };
    walk(*engine::Director::getInstance().getRunningScene());
    EXPECT_EQ(asked, 1u);
    EXPECT_TRUE(sceneText("抢购半价礼包？"));
}

TEST_F(GoalWindowTest, TheOfferCountsWhatTheServerHasLeft) {
    // Each opening asks for the state; the answer holds the day's purchase and the server's count,
    // and the wishes take the window to the day's offer.
    game::GoalBuyUnit* buy = nullptr;
    // Closes the window of the previous case and opens it anew at the day's offer. The unit is
    // handed out through buy, which has to be read again after each opening.
    const auto offer = [&](int64_t day, int64_t bought, int64_t count) {
        if (goals().getPanel() && goals().getPanel()->isOpen()) close();
        // Goal day 3 keeps both day 1 and day 2 open, so either offer can be wished for. The
        // purchase goes to the day asked for, and the other day stays unbought.
        open(3, Value(1), Value(day), Value(Tab::Discount),
             R"([{"day": 1, "is_buy": )" + std::to_string(day == 1 ? bought : 0) +
                 R"(}, {"day": 2, "is_buy": )" + std::to_string(day == 2 ? bought : 0) + "}]",
             R"(, "shop_limits": [{"id": )" + std::to_string(day) + R"(, "num": )" +
                 std::to_string(count) + "}]");
        // An ASSERT returns from the enclosing function, here the lambda, so the lambda has to
        // return nothing and cannot pass the unit back as its result.
        ASSERT_EQ(sub().getCurDay(), day);
        ASSERT_EQ(sub().getCurGroup(), Tab::Discount);
        ASSERT_TRUE(sub().getBuyUi());
        buy = sub().getBuyUi();
    };
    struct Case {
        int64_t day, bought, count, left;
        const char* button;
        bool active;
    };
    // What is left is the limit less the server's count, and not below zero. With the limit of 100
    // on day 1, a count of 7 leaves 93, 100 leaves 0, and 120 leaves 0 rather than -20. An own
    // purchase locks the button although 93 are left. Day 2 is sold out at a count of 0.
    for (const Case c : {Case{1, 0, 7, 93, "购 买", true}, Case{1, 0, 100, 0, "已售罄", false},
                         Case{1, 0, 120, 0, "已售罄", false}, Case{1, 1, 7, 93, "已购买", false},
                         Case{2, 0, 0, 0, "已售罄", false}}) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.count));
        offer(c.day, c.bought, c.count);
        EXPECT_EQ(buy->remaining(), c.left);
        const auto* btn = buy->findDescendantByName("buyBtn").get();
        EXPECT_EQ(buttonText(btn), c.button);
        EXPECT_EQ(innerButton(btn)->isTouchEnabled(), c.active);
    }
    offer(1, 0, 7);
    EXPECT_NE(nodeText(buy->findDescendantByName("richTimes").get())
                  .find("限购次数: 100 (剩余:<div fontcolor=#00ff00>93</div>)"),
              std::string::npos);
    EXPECT_EQ(nodeText(buy->findDescendantByName("lblPrice").get()), "600");
    EXPECT_EQ(nodeText(buy->findDescendantByName("lblPriceNow").get()), "300");
    // Two items with their names, the gold, and the unknown key as code 2.
    ASSERT_EQ(buy->cells().size(), 4u);
    EXPECT_EQ(buy->cells()[2]->bid, 1);
    EXPECT_EQ(buy->cells()[3]->bid, 2);
    EXPECT_DOUBLE_EQ(buy->cells()[1]->getPosition().x - buy->cells()[0]->getPosition().x, 120);
    // In a centred row the first and last positions mirror each other around the middle, so their
    // sum equals the full width.
    EXPECT_DOUBLE_EQ(buy->cells()[0]->getPosition().x + buy->cells()[3]->getPosition().x,
                     game::GoalBuyUnit::kWidth)
        << "centred";
    // Names are drawn for the items and not for the currency cells that follow them.
    EXPECT_TRUE(buy->findDescendantByName("name_1"));
    EXPECT_FALSE(buy->findDescendantByName("name_3"));

    // A purchase: the confirmation shows the price; its answer takes one off at once.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1000));
    tap(innerButton(buy->findDescendantByName("buyBtn").get()));
    EXPECT_TRUE(sceneText("<div fontcolor=#FFFF00>300</div>"));
    EXPECT_TRUE(sceneText("抢购半价礼包？"));
    tapButton("抢购");
    play(R"([{"expect": 17114, "fields": {"day": 1}},
             {"send": 17114, "fields": {"code": 1, "msg": "", "day": 1}}])");
    // 93 less the one just bought. No new count has come from the server, so the window took it
    // off by itself on the answer.
    EXPECT_EQ(buy->remaining(), 92);
    EXPECT_EQ(buttonText(buy->findDescendantByName("buyBtn").get()), "已购买");

    // Too few ingots: nothing is sent.
    offer(1, 0, 7);
    // 10 gold is below the price of 300. The dialog still opens, and the purchase stops after the
    // confirmation, so the missing request is what has to be checked.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(10));
    peer.clearReceived();
    tap(innerButton(buy->findDescendantByName("buyBtn").get()));
    tapButton("抢购");
    drain();
    EXPECT_EQ(sentCount(17114), 0u);
}

TEST_F(GoalWindowTest, RowsAreMadeOnePerTickAndAClaimRefreshesOnlyItsRow) {
    eightTasksOnDayTwo();
    // Two of the eight tasks are claimable, 203 and 205, neither of them first by sort order, so
    // their place in the list shows the sorting.
    open(3, Value(1), Value(2), Value(Tab::Today),
         R"([{"day": 1}, {"day": 2, "task_list": [{"task_id": 203, "finish_num": 1, "reward": 1},
                                                  {"task_id": 205, "finish_num": 1, "reward": 1}]}])");
    std::vector<size_t> made;
    for (int i = 0; i < 60; ++i) {
        // The count is taken before the frame runs, so the first entry is the state before any
        // tick.
        made.push_back(shownRows().size());
        frame();
    }
    // Each entry may exceed the one before by one at most. This holds the pace of creation without
    // fixing the frame in which a row appears.
    for (size_t i = 1; i < made.size(); ++i)
        EXPECT_LE(made[i], made[i - 1] + 1) << "frame " << i;
    EXPECT_EQ(made.front(), 0u) << "nothing before the first tick";
    // Six of the eight tasks have a row: the list does not make rows for the part that lies
    // further down.
    EXPECT_EQ(made.back(), 6u) << "the first page and one more";
    ASSERT_GE(shownRows().size(), 3u);
    // Claimable tasks come ahead of the others and keep their sort order among themselves, so 203
    // stands before 205, and both before 201.
    EXPECT_EQ(shownRows()[0]->getID(), 203) << "claimable first";
    EXPECT_EQ(shownRows()[1]->getID(), 205);
    EXPECT_EQ(shownRows()[0]->getStatus(), 1);
    // The answer alone is played, without a tap. It is enough to turn row 203 to claimed, while
    // its neighbour 205 keeps status 1.
    play(R"([{"send": 17113, "fields": {"code": 1, "msg": "", "day": 2, "task_id": 203}}])");
    EXPECT_EQ(shownRows()[0]->getID(), 203) << "the order stays until the group is shown again";
    EXPECT_EQ(shownRows()[0]->getStatus(), 2);
    EXPECT_EQ(shownRows()[1]->getStatus(), 1);
    const std::string tree = engine::dumpScreenTree(*shownRows()[0]);
    EXPECT_NE(tree.find("\"gainFlag\""), std::string::npos) << tree;
    // Each row's progress text is green.
    for (const GoalScrollUnit* row : shownRows()) {
        const auto* prog =
            dynamic_cast<const engine::Label*>(row->findDescendantByName("lblProg").get());
        ASSERT_NE(prog, nullptr);
        EXPECT_EQ(prog->getTextColor(), (engine::Color4B{0, 255, 0, 255})) << prog->getString();
    }
    // Each row drawn from the list's left edge inside its content, the last one in the view once
    // a finger has taken the list to its end.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*sub().getCellScroll()), std::vector<std::string>{});
}

// Every login row refreshes its status when any day's login claim is answered: the row of the
// day shown, pressed as day 1's answer lands, claims at the lift.
TEST_F(GoalWindowTest, AClaimPressedAsAnotherDaysAnswerRefreshesItsRowIsSentAtTheLift) {
    open(3, Value(1), Value(2), Value(Tab::Daily),
         R"([{"day": 1, "login_reward": 1}, {"day": 2, "login_reward": 1}])");
    for (int i = 0; i < 60; ++i)
        frame();
    GoalScrollUnit* login = nullptr;
    for (GoalScrollUnit* row : shownRows())
        if (row->isGroup(game::GoalModel::DailyGroup::Login)) login = row;
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(login->getStatus(), 1);
    const auto pick = login->findDescendantByName("pickBtn");
    ASSERT_NE(pick, nullptr);
    const engine::Size size = pick->getContentSize();
    const engine::Vec2 at = pick->convertToWorldSpace({size.width / 2, size.height / 2});
    // Cleared before the press, so the 17111 expected at the end can only come from the lift. It
    // names day 2, the day shown, although the answer in between was for day 1.
    peer.clearReceived();
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, at);
    play(R"([{"send": 17111, "fields": {"code": 1, "msg": "", "day": 1}}])");
    frame();
    touch.touchEnded(1, at);
    play(R"([{"expect": 17111, "fields": {"day": 2}}])");
}

// What the server sends again of what the window shows (the same state, a pushed claim of a task
// not shown, the same counts) leaves the window as it was, and a claim pressed as it lands is
// sent once at the lift. The pushes that do change things mark their row and move the strip.
TEST_F(GoalWindowTest, APushOfWhatTheWindowShowsKeepsItAndAPressLandsOnce) {
    // Task 101 of day 1 is claimable and on show. Task 201 lies in the grow list of day 2, so a
    // push about it concerns nothing that is drawn.
    const std::string days = R"([{"day": 1, "task_list": [{"task_id": 101, "finish_num": 5,
                                                          "reward": 1}]},
                                 {"day": 2, "grow_list": [{"task_id": 201, "finish_num": 1}]}])";
    const std::string counts = R"(, "target_num": 20, "target_num2": 0)";
    open(3, Value(1), Value(1), Value(Tab::Today), days, counts);
    frame(30);
    GoalScrollUnit* claim = nullptr;
    for (GoalScrollUnit* row : shownRows())
        if (row->getID() == 101) claim = row;
    ASSERT_NE(claim, nullptr);
    ASSERT_EQ(claim->getStatus(), 1);
    const auto pick = claim->findDescendantByName("pickBtn");
    ASSERT_NE(pick, nullptr);
    const engine::Size size = pick->getContentSize();
    const engine::Vec2 at = pick->convertToWorldSpace({size.width / 2, size.height / 2});
    // The first push is built from the same strings that open() was given, so it repeats the shown
    // state exactly.
    const std::string pushes[] = {
        R"([{"send": 17110, "fields": {"code": 1, "msg": "", "day": 3, "end_time": 1700900000,
                                       "day_list": )" +
            days + counts + "}}]",
        R"([{"send": 17116, "fields": {"list": [{"type": 3, "day": 2, "task_id": 201}]}}])",
        R"([{"send": 17117, "fields": {"target_num": 20, "target_num2": 0}}])",
    };
    auto& touch = engine::EventDispatcher::getInstance();
    for (const std::string& push : pushes) {
        // The first 30 characters include the message number, enough to tell which push failed.
        SCOPED_TRACE(push.substr(0, 30));
        peer.clearReceived();
        touch.touchBegan(1, at);
        frame();
        // The frame before this draws the pressed look, so the dump holds the button as it is
        // under the finger.
        const std::string before = engine::dumpScreenTree(*win().getRootPanel());
        play(push);
        frame();
        EXPECT_EQ(engine::dumpScreenTree(*win().getRootPanel()), before);
        touch.touchEnded(1, at);
        frame();
        drain();
        EXPECT_EQ(sentCount(17113), 1u);
        // The claim is refused with code 0, which leaves the row claimable. The next push can then
        // be tried with the same press on the same row.
        play(R"([{"send": 17113, "fields": {"code": 0, "msg": "未达成", "day": 1,
                                            "task_id": 101}}])");
    }
    // The strip is full at 40: a count of 20 gives 50 percent, and the push of 40 below gives 100.
    EXPECT_DOUBLE_EQ(sub().fillPercent(), 50);
    // Unlike the pushes above, these two carry news: the claim is for the row on show, and the
    // count has doubled. Here type 2 goes with the day's task list, where type 3 above went with
    // the grow list.
    play(R"([{"send": 17116, "fields": {"list": [{"type": 2, "day": 1, "task_id": 101}]}},
             {"send": 17117, "fields": {"target_num": 40, "target_num2": 0}}])");
    EXPECT_DOUBLE_EQ(sub().fillPercent(), 100);
    EXPECT_EQ(claim->getStatus(), 2);
    EXPECT_TRUE(goal_testing::shown(claim->findDescendantByName("gainFlag").get()));
}

// A list the player scrolled and a row selected stay as they were when the state, a pushed claim
// of a task on another day or the counts come again.
TEST_F(GoalWindowTest, ScrollAndSelectionOutlastAPushOfWhatTheListShows) {
    eightTasksOnDayTwo();
    const std::string days =
        R"([{"day": 1, "task_list": [{"task_id": 101, "finish_num": 5, "reward": 0}]},
            {"day": 2, "task_list": [{"task_id": 203, "finish_num": 1, "reward": 1}]}])";
    // Day 2 is on show, so the later push about task 101 of day 1 has no row to touch.
    open(3, Value(1), Value(2), Value(Tab::Today), days, R"(, "target_num": 20)");
    frame(60);
    auto& list = *sub().getCellScroll();
    const engine::Vec2 top = list.getInnerContainerPosition();
    const auto cell = testing_support::cellNearTheMiddle(list);
    ASSERT_NE(cell, nullptr);
    testing_support::dragFrom(*cell, {0, 120});
    // The list has to come to rest first. A list still moving would change its position between
    // the checks with no push to blame.
    testing_support::settle(list);
    // Guards the test itself: if the drag had not moved the list, a push that sent it back to the
    // top would go unnoticed.
    ASSERT_NE(list.getInnerContainerPosition().y, top.y) << "the finger scrolled the list";
    GoalScrollUnit* picked = nullptr;
    // Picks the first row that lies wholly inside the list's view, since the scroll may have left
    // the topmost row cut off, where a tap could miss it.
    for (GoalScrollUnit* row : shownRows())
        if (!picked && testing_support::inside(testing_support::screenBox(*row),
                                               testing_support::screenBox(list)))
            picked = row;
    ASSERT_NE(picked, nullptr);
    tap(picked->findDescendantByName("lblDesc"));
    ASSERT_TRUE(goal_testing::shown(picked->findDescendantByName("select").get()));
    // Position and dump are taken after the tap, so they include the selection that the pushes
    // must leave alone.
    const engine::Vec2 scrolled = list.getInnerContainerPosition();
    const std::string before = engine::dumpScreenTree(*win().getRootPanel());
    // The elements of a braced list in a range-for must share one type. The first is a std::string
    // through its concatenation, so the plain literals are wrapped to match.
    for (const std::string& push : {
             R"([{"send": 17110, "fields": {"code": 1, "msg": "", "day": 3, "end_time": 1700900000,
                                            "target_num": 20, "day_list": )" +
                 days + "}}]",
             std::string(R"([{"send": 17116, "fields": {"list": [{"type": 2, "day": 1,
                                                                  "task_id": 101}]}}])"),
             std::string(R"([{"send": 17117, "fields": {"target_num": 20, "target_num2": 0}}])"),
         }) {
        SCOPED_TRACE(push.substr(0, 30));
        play(push);
        frame(3);
        EXPECT_EQ(list.getInnerContainerPosition(), scrolled);
        EXPECT_TRUE(goal_testing::shown(picked->findDescendantByName("select").get()));
        EXPECT_EQ(engine::dumpScreenTree(*win().getRootPanel()), before);
    }
}

TEST_F(GoalWindowTest, ProgressStripFillMarksAndPointer) {
    struct Case {
        int64_t count;
        bool shown;
        double percent;
    };
    // A count of 0 hides the fill. 1 of 40 would be 2.5 percent and shows as 3, and 30 of 40 gives
    // 75.
    for (const Case c : {Case{0, false, 0}, Case{1, true, 3}, Case{30, true, 75}}) {
        open(3, {}, {}, {}, "[]", R"(, "target_num": )" + std::to_string(c.count));
        EXPECT_EQ(sub().fillShown(), c.shown) << c.count;
        if (c.shown) {
            EXPECT_DOUBLE_EQ(sub().fillPercent(), c.percent) << c.count;
        }
        close();
    }
    // The former track stands at 20 with its first target claimed, the latter at 50 with none
    // claimed, so a mix-up of the two tracks would show in the checks below.
    open(3, {}, {}, {}, "[]",
         R"(, "target_num": 20, "target_reward_list": [{"target_id": 1}], "target_num2": 50)");
    ASSERT_EQ(sub().shownTargets(), 3u);
    // The bar and its ground are 221 wide, the length the targets stand along.
    for (const char* name : {"bar", "bar_bg"}) {
        const auto n = sub().findDescendantByName(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->getContentSize().width, GoalSubPanel::kBarWidth) << name;
        EXPECT_EQ(n->getContentSize().width, 221) << name;
    }
    // Neighbouring targets stand a quarter of the bar apart here: 221 * 0.25 is 55.25.
    EXPECT_DOUBLE_EQ(
        sub().targetIcons()[1].icon->getPositionX() - sub().targetIcons()[0].icon->getPositionX(),
        GoalSubPanel::kBarWidth * 0.25);
    EXPECT_TRUE(sub().targetIcons()[0].got && sub().targetIcons()[0].got->isVisible());
    // The finger points at a target that is reached but not claimed. The first is claimed already,
    // so it stands at the second. A result of 0 means that there is none.
    EXPECT_EQ(sub().fingerTarget(), 2);
    tap(sub().targetIcons()[1].icon);
    // The request counts targets from 1 while the icons are indexed from 0, so a tap on icon 1
    // asks for index 2. The flag names the track, 1 for the former half.
    play(R"([{"expect": 17115, "fields": {"flag": 1, "index": 2}},
             {"send": 17115, "fields": {"code": 1, "msg": "", "flag": 1, "index": 2}}])");
    EXPECT_TRUE(sub().targetIcons()[1].got->isVisible());
    EXPECT_EQ(sub().fingerTarget(), 0) << "40 is not reached";
    tap(dayTab(1).getRoot());  // no page tabs on day 3: the halves switch by the window's code
    sub().openDayPage(2, 8);
    EXPECT_EQ(sub().shownTargets(), 2u);
    // Both halves show their targets through targetIcons(), so a claimed mark of track 1 must not
    // stay on when the page turns.
    EXPECT_FALSE(sub().targetIcons()[0].got->isVisible()) << "track 2 has nothing claimed";
    EXPECT_EQ(sub().fingerTarget(), 1);
    sub().openDayPage(1, 1);
    // Back on the former half both marks return, the one from the state and the one from the claim
    // answered a moment ago.
    EXPECT_TRUE(sub().targetIcons()[0].got->isVisible());
    EXPECT_TRUE(sub().targetIcons()[1].got->isVisible());
}

// A target's gift draws at its picture's own size; its 60 x 60 box is the touch area, so a
// touch inside the box but off the picture still claims.
TEST_F(GoalWindowTest, ATargetsGiftIsTouchedOverItsWholeBox) {
    // The small picture has to be in place before open(), since the window draws the gift from it.
    testing_support::writeSmallPictures(writableDir(), {"dailygoal/giftIcon"});
    open(3, {}, {}, {}, "[]",
         R"(, "target_num": 20, "target_reward_list": [{"target_id": 1}], "target_num2": 50)");
    ASSERT_EQ(sub().shownTargets(), 3u);
    const auto& icon = sub().targetIcons()[1].icon;
    EXPECT_EQ(icon->getContentSize(), (engine::Size{60, 60}));
    EXPECT_EQ(testing_support::drawnSize(*icon), testing_support::kSmallPicture);
    // The point is given in the icon's own coordinates, where the centre is 30, 30, so 4, 4 lies
    // near a corner of the box.
    engine::EventDispatcher::getInstance().tap(icon->convertToWorldSpace({4, 4}));
    play(R"([{"expect": 17115, "fields": {"flag": 1, "index": 2}}])");
}

TEST_F(GoalWindowTest, ATargetsGiftStaysSmallWhilePressedAndMoved) {
    open(3, {}, {}, {}, "[]",
         R"(, "target_num": 20, "target_reward_list": [{"target_id": 1}], "target_num2": 50)");
    ASSERT_EQ(sub().shownTargets(), 3u);
    const auto& icon = sub().targetIcons()[1].icon;
    auto& fingers = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = icon->convertToWorldSpace({30, 30});
    fingers.touchBegan(1, at);
    // The gift goes from 0.6 at rest to 0.5 under the finger. After the lift it has to return to
    // 0.6 and not to full size.
    EXPECT_DOUBLE_EQ(icon->getScale(), 0.5) << "pressed";
    // A move of 2 by 1 is small enough to remain the same press: the scale holds, and the lift
    // still sends the claim.
    fingers.touchMoved(1, {at.x + 2, at.y + 1});
    EXPECT_DOUBLE_EQ(icon->getScale(), 0.5) << "still pressed after a small move";
    fingers.touchEnded(1, {at.x + 2, at.y + 1});
    EXPECT_DOUBLE_EQ(icon->getScale(), 0.6) << "lifted";
    play(R"([{"expect": 17115, "fields": {"flag": 1, "index": 2}}])");
}

TEST_F(GoalWindowTest, TimeTextAndCountdown) {
    const int64_t now = 1700000000;
    // The clock is set to a known second, so the remaining times below can be worked out exactly.
    net.setServerTime(static_cast<double>(now));
    struct Case {
        int64_t left;
        const char* text;
    };
    // From a day on the text shows days and hours and drops the rest: 90001 seconds are 1 day, 1
    // hour and an unshown second. 3599 is 59 * 60 + 59, and 65 gives 01 and 05 with leading zeros.
    // A time already past reads as zero, not as a negative number.
    for (const Case c : {Case{86400 + 3600 + 1, "1天1时"}, Case{3599, "59分59秒"},
                         Case{65, "01分05秒"}, Case{0, "00分00秒"}, Case{-5, "00分00秒"}})
        EXPECT_EQ(GoalSubPanel::getTimeStr(now + c.left), c.text) << c.left;
    // 604800 seconds are seven days, the distance between the end of the former half and the end
    // time. On day 7 that leaves 100 seconds, which is 1 minute 40.
    open(7, {}, {}, {}, "[]", "", now + 604800 + 100);
    EXPECT_EQ(sub().timeText(), "01分40秒");
    step(1.0);
    EXPECT_EQ(sub().timeText(), "01分39秒");
    // 99 seconds are left, so 100 steps run one past the end. The finished countdown reads
    // 00:00:00, unlike the minutes and seconds that getTimeStr() gives for zero.
    for (int i = 0; i < 100; ++i)
        step(1.0);
    EXPECT_EQ(sub().timeText(), "00:00:00");
}

TEST_F(GoalWindowTest, RedDotsOfTabsAndTheMainScreenIcons) {
    show(icon("qitianmubiao"));
    show(icon("shisitianmubiao"));
    frame();
    ASSERT_TRUE(item("shisitianmubiao"));
    // The login reward of day 8 is the one thing to claim, so dots are due on page 2, on its first
    // day tab and on the first group tab, and not on their neighbours.
    open(8, {}, {}, {}, R"([{"day": 1}, {"day": 2}, {"day": 3}, {"day": 4}, {"day": 5},
                            {"day": 6}, {"day": 7}, {"day": 8, "login_reward": 1}])");
    ASSERT_TRUE(pageTabs());
    // A tab may have no dot icon at all, which counts as no dot, so the pointer is tested before
    // its visibility.
    const auto dot = [](const common::TabSelectBtn& tab) {
        return tab.getCircleIcon() && tab.getCircleIcon()->isVisible();
    };
    EXPECT_FALSE(dot(*pageTabs()->getBtnByIndex(1)));
    EXPECT_TRUE(dot(*pageTabs()->getBtnByIndex(2)));
    EXPECT_TRUE(dot(dayTab(1))) << "day 8";
    EXPECT_FALSE(dot(dayTab(2)));
    EXPECT_TRUE(dot(*sub().getGroupTab()->getBtnByIndex(1)));
    EXPECT_FALSE(dot(*sub().getGroupTab()->getBtnByIndex(2)));
    // The claim's answer takes the dots off.
    play(R"([{"send": 17111, "fields": {"code": 1, "msg": "", "day": 8}}])");
    EXPECT_FALSE(dot(dayTab(1)));
    EXPECT_FALSE(dot(*pageTabs()->getBtnByIndex(2)));
    // The claim's answer has cleared the dots, so the state is sent again to have a reward waiting
    // when the main screen icons are checked.
    play(R"([{"send": 17110, "fields": {"code": 1, "msg": "", "day": 8, "day_list": [
               {"day": 1}, {"day": 2}, {"day": 3}, {"day": 4}, {"day": 5}, {"day": 6},
               {"day": 7}, {"day": 8, "login_reward": 1}]}}])");
    close();
    ASSERT_TRUE(item("shisitianmubiao"));
    ASSERT_TRUE(item("qitianmubiao"));
    // The reward lies on day 8, in the latter half, so this icon is marked and the one for the
    // first seven days is not.
    EXPECT_TRUE(item("shisitianmubiao")->isShowTishi());
    EXPECT_FALSE(item("qitianmubiao")->isShowTishi());
}

// A go button towards a window: the goals window goes on the back stack with its page, day and
// group, the target stays open, and closing the target brings the goals window back.
TEST_F(GoalWindowTest, LeavingForAWindowAndComingBack) {
    open(3, Value(1), Value(1), Value(Tab::Today));
    frame(30);
    GoalScrollUnit* go = nullptr;
    for (auto* r : shownRows())
        if (r->getID() == 101) go = r;
    ASSERT_TRUE(go);
    std::vector<std::string> order;
    // Notes whether the daily view was already open when the event fired. The single "close"
    // expected below means it fired once, before the target opened.
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        common::CommonBackground::CloseOtherPanel, [&order](const services::EventArgs&) {
            auto* d = game::DailyCtrl::getInstance().getView();
            order.push_back(d && d->isOpen() ? "close(open)" : "close");
        }));
    tap(go->findDescendantByName("moveBtn"));
    frame(3);
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(win().isOpen());
    auto& stack = common::CommonBackground::view_tag_list();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back().tag_id, "dailygoal");
    EXPECT_EQ(stack.back().cur_subTab.toInt(), 1);
    EXPECT_EQ(stack.back().custom_data.toInt(), Tab::Today);
    auto* daily = game::DailyCtrl::getInstance().getView();
    ASSERT_TRUE(daily && daily->isOpen()) << "the target stays open";
    // Cleared before the target closes, so the 17110 expected next proves that the returning
    // window asks for its state anew.
    peer.clearReceived();
    daily->close();
    frame(3);
    ASSERT_TRUE(win().isOpen());
    play(R"([{"expect": 17110}])");
    state(3);
    // The goal day is 3, so day 1 and the group come from what was stored on leaving, not from the
    // defaults of a new opening.
    EXPECT_EQ(sub().getCurDay(), 1);
    EXPECT_EQ(sub().getCurGroup(), Tab::Today);
}

// A go button towards a place without a window closes the goals window, kept nowhere.
TEST_F(GoalWindowTest, LeavingForAPlaceClosesTheWindow) {
    // The back stack is reached through a static function and is shared by the tests in this
    // process. Emptied here, it can show at the end that this departure added nothing.
    common::CommonBackground::view_tag_list().clear();
    open(3, Value(1), Value(1), Value(Tab::Grow));
    frame(30);
    const auto rows = shownRows();
    // The grow group of day 1 holds a single goal, 201, whose go button leads to a place that
    // opens no window.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->getID(), 201);
    tap(rows[0]->findDescendantByName("moveBtn"));
    frame(3);
    EXPECT_FALSE(win().isOpen());
    EXPECT_TRUE(common::CommonBackground::view_tag_list().empty());
    // Opened again, the window asks for the state again and shows nothing until it comes.
    peer.clearReceived();
    goals().openGoalPanel(true);
    frame();
    drain();
    EXPECT_EQ(sentCount(17110), 1u);
    EXPECT_TRUE(shownRows().empty());
    EXPECT_EQ(sub().timeText(), "00:00:00");
}

// The activity hub's goal icons set the model's flags, read by the sign-in page's offer.
TEST_F(GoalWindowTest, TheHubsGoalIconsSetTheModelsFlags) {
    levelUp(40);
    // The two icons get opposite values, 1 and 0, so flags that were swapped in the model would
    // fail the checks.
    push(112, 1);
    push(111, 0);
    EXPECT_EQ(model().getQitianStatus(), true);
    EXPECT_EQ(model().getShisitianStatus(), false);
}

}  // namespace

namespace {

class GoalRechargeTest : public GoalWindowTest {
  protected:
    // Returns nullptr when no visible row has the type. The tests look the row up again after an
    // answer instead of trusting an old pointer.
    GoalScrollUnit* chargeRow(int64_t type) {
        for (GoalScrollUnit* row : shownRows())
            if (row->isCharge(type)) return row;
        return nullptr;
    }
    static bool shownPart(const GoalScrollUnit& row, const char* name) {
        return goal_testing::shown(row.findDescendantByName(name).get());
    }
};

TEST_F(GoalRechargeTest, AReachedTierIsClaimedFromItsRowAndTheAnswerMarksItClaimed) {
    // The server's daily recharge state: day 1, 60 gold today (tier 1 reached), none claimed.
    recharge(1, 60);
    // The recharge state is already in when the window opens, so the charge rows can show their
    // status as soon as they are made.
    open(1, Value(1), Value(1), Value(Tab::Daily), R"([{"day": 1}])");
    frame(30);
    GoalScrollUnit* row = chargeRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getStatus(), 1);
    EXPECT_TRUE(shownPart(*row, "pickBtn"));
    ASSERT_NE(chargeRow(2), nullptr);
    EXPECT_TRUE(shownPart(*chargeRow(2), "rechargeBtn")) << "tier 2 has no amount: not reached";

    peer.clearReceived();
    tap(row->findDescendantByName("pickBtn"));
    // The client asks for 17100 again after the claim, but no answer to that is played. The
    // claimed mark checked below therefore comes from the 17101 answer itself.
    play(R"([{"expect": 17101, "fields": {"type": 1}},
             {"send": 17101, "fields": {"tips": 1, "msg": "领取成功", "type": 1,
                                        "item_list": [{"bid": 10001, "quantity": 1, "bind": 1}]}},
             {"expect": 17100}])");
    frame();
    row = chargeRow(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getStatus(), 2);
    EXPECT_TRUE(shownPart(*row, "gainFlag"));
    EXPECT_FALSE(shownPart(*row, "pickBtn"));
    EXPECT_EQ(lastToast(), "领取成功");
}

TEST_F(GoalRechargeTest, ARefusedOrStaleClaimLeavesTheRowClaimable) {
    recharge(1, 60);
    open(1, Value(1), Value(1), Value(Tab::Daily), R"([{"day": 1}])");
    frame(30);
    ASSERT_NE(chargeRow(1), nullptr);
    tap(chargeRow(1)->findDescendantByName("pickBtn"));
    // With tips 0 the message is shown as a toast and the row keeps its claim button. With tips 1
    // the same message marks the tier as claimed.
    play(R"([{"expect": 17101, "fields": {"type": 1}},
             {"send": 17101, "fields": {"tips": 0, "msg": "充值不足", "type": 1, "item_list": []}}])");
    frame();
    EXPECT_EQ(chargeRow(1)->getStatus(), 1);
    EXPECT_TRUE(shownPart(*chargeRow(1), "pickBtn"));
    EXPECT_EQ(lastToast(), "充值不足");
    // An answer for a claim that went with the old connection marks nothing.
    tap(chargeRow(1)->findDescendantByName("pickBtn"));
    play(R"([{"expect": 17101, "fields": {"type": 1}}])");
    // The request has gone out and its answer is still due when the connection is replaced. The
    // answer then arrives with tips 1, which would mark the row had the claim been made on this
    // connection.
    reconnect();
    play(
        R"([{"send": 17101, "fields": {"tips": 1, "msg": "领取成功", "type": 1, "item_list": []}}])");
    frame();
    EXPECT_EQ(chargeRow(1)->getStatus(), 1);
}

}  // namespace
