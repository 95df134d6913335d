/*
 * Plays server frames at the goal controller and checks what the model then answers and which
 * events were raised. The fixture first swaps small tables in for the game's own, then binds a
 * recorder to five controller events, so tests can compare the ordered lines in `events`. A 17110
 * frame from state() sets the whole goal state, and the later 17111 to 17117 frames change single
 * entries of it. Expected orders and rates come from the numbers in the fixture tables, so editing
 * a row there can change the results of several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::GoalCtrl;
using game::GoalModel;
using testing_support::record;
using Tab = GoalModel::GroupTab;

// In the rows built below, only the first task of a group gets a name, which is enough for
// getGroupName: 101 carries 今日目标 while 102 to 104 leave it empty.
Value task(int64_t id, int64_t sort, const char* name = "") {
    return record({{"id", Value(id)},
                   {"sort", Value(sort)},
                   {"reward", Value::array({Value::array({Value(10001), Value(1)})})},
                   {"event_name", Value(name)}});
}

// Keys are given rather than counted up, so a table can start at any integer, such as the charge
// table that holds day 2 alone.
Value byInt(std::initializer_list<std::pair<int64_t, Value>> rows) {
    Value t = Value::table();
    for (const auto& [k, v] : rows)
        t.set(k, v);
    return t;
}

class GoalCtrlTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        replaceTable("RegisterTaskStatic", record({{"total", Value(14)}}));
        replaceTable("RegisterTaskLogin", byInt({{1, record({{"items", Value::table()}})},
                                                 {2, record({{"items", Value::table()}})}}));
        replaceTable("RegisterTaskLevel", byInt({{1, record({{"level", Value(10)}})}}));
        // Nested as day, group, position, task. The sort values 3, 1, 2, 0 do not follow the ids,
        // so a list that merely kept table order would fail the order test.
        replaceTable("RegisterTaskTask",
                     byInt({{1, byInt({{1, byInt({{1, task(101, 3, "今日目标")},
                                                  {2, task(102, 1)},
                                                  {3, task(103, 2)},
                                                  {4, task(104, 0)}})},
                                       {2, byInt({{1, task(201, 1, "成长")}})}})}}));
        replaceTable("RegisterTaskBuy", byInt({{1, record({{"cost", Value(50)}})}}));
        // Only key 1 has targets; the check that getTaskProgress(2) is empty depends on that gap.
        replaceTable(
            "RegisterTaskProcess",
            byInt({{1, Value::array({record({{"num", Value(10)}}), record({{"num", Value(20)}}),
                                     record({{"num", Value(40)}})})}}));
        base::BaseController::forgetAllSetUps();
        // The returned reference is dropped: the call is here so that the controller exists before
        // a test plays its first frame.
        GoalCtrl::getInstance();
        for (const char* e : {GoalCtrl::Events::GoalList, GoalCtrl::Events::CustomType,
                              GoalCtrl::Events::TaskUpdate, GoalCtrl::Events::ShopUpdate,
                              GoalCtrl::Events::Progress}) {
            // For a name without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole
            // name is kept.
            const std::string name = std::string(e).substr(std::string(e).rfind('.') + 1);
            // The handler writes to the fixture through `this`, so its handle is kept for TearDown
            // to unbind before the fixture is destroyed.
            handles.push_back(services::GlobalEvent::getInstance().Bind(
                e, [this, name](const services::EventArgs& a) {
                    std::string line = name;
                    // A table argument is written as its entry count and anything else as its
                    // text, so a two-entry table sent with TaskUpdate reads "TaskUpdate 2".
                    for (const Value& v : a)
                        line += " " + (v.isTable() ? std::to_string(v.count()) : v.toText());
                    events.push_back(line);
                }));
        }
    }
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        GameServicesTest::TearDown();
    }
    // A state on goal day `day`: task statuses by id, login status of day 1.
    void state(int64_t day, const std::string& tasks = R"({"task_id": 101, "reward": 1},
               {"task_id": 102, "reward": 2}, {"task_id": 103, "reward": 0},
               {"task_id": 104, "reward": 1})") {
        // A reward value of 0 is open, 1 claimable and 2 claimed. With the default tasks, day 1
        // has 101 and 104 claimable, 103 open and 102 claimed. Target 1 is already claimed, the
        // progress stands at 20, and item 1 has been bought 7 times.
        play(R"([{"send": 17110, "fields": {"code": 1, "day": )" + std::to_string(day) +
             R"(, "target_num": 20, "target_reward_list": [{"target_id": 1}],
               "day_list": [{"day": 1, "login_reward": 1, "lev_reward": 0, "task_list": [)" +
             tasks + R"(], "grow_list": [{"task_id": 201, "reward": 0}]},
               {"day": 2, "login_reward": 0}],
               "shop_limits": [{"id": 1, "num": 7}]}}])");
    }
    // Daily rows are told apart by flag and id in one number: 302 is flag 3 (a charge row) with id
    // 2, while 100 is the login row and 200 the level row, both with id 0. Other groups give the
    // id from their table row.
    std::vector<int64_t> ids(int64_t day, int64_t group) {
        std::vector<int64_t> out;
        for (const auto& vo : model().getDayGroup(day, group))
            out.push_back(group == Tab::Daily ? vo->daily_flag * 100 + vo->id
                                              : vo->config["id"].toInt());
        return out;
    }
    GoalModel& model() { return GoalModel::getInstance(); }
    GoalCtrl& ctrl() { return GoalCtrl::getInstance(); }
    std::vector<std::string> events;
    std::vector<services::GlobalEvent::Handle> handles;
};

TEST_F(GoalCtrlTest, GroupsListClaimableThenOpenThenClaimedEachBySort) {
    state(3);
    // Claimable 104 (sort 0) and 101 (sort 3) lead, then open 103, then claimed 102, although 102
    // has a lower sort than 101 and 103.
    EXPECT_EQ(ids(1, Tab::Today), (std::vector<int64_t>{104, 101, 103, 102}));
    EXPECT_EQ(model().getGroupName(1, Tab::Today), "今日目标");
    EXPECT_EQ(model().getGroupName(1, Tab::Grow), "成长");
    EXPECT_EQ(model().getGroupName(9, Tab::Today), "");
    EXPECT_TRUE(model().getDayGroup(20, Tab::Today).empty());
    EXPECT_EQ(ids(1, Tab::Daily), (std::vector<int64_t>{100, 200})) << "login claimable first";
    EXPECT_EQ(model().getDayGroup(1, Tab::Discount).size(), 1u);
    EXPECT_TRUE(model().getDayGroup(2, Tab::Discount).empty());
    EXPECT_EQ(events, (std::vector<std::string>{"GoalList"}));
}

// Day 1 keeps its login and level rows and gains no charge row, as the 17100 frame names day 2.
// Day 2 has no level row because RegisterTaskLevel holds only day 1.
TEST_F(GoalCtrlTest, ChargeRowsOnlyOnTheRechargeDay) {
    replaceTable(
        "EveryCharge",
        record({{"normal", byInt({{2, byInt({{1, record({{"item", Value::table()}})},
                                             {2, record({{"item", Value::table()}})}})}})}}));
    // Day 2 of the daily recharge: both shipped amounts (60, 300) reached, tier 1 claimed.
    play(R"([{"send": 17100, "fields": {"day": 2, "gold_num": 300, "type_list": [{"type": 1}]}}])");
    state(3);
    EXPECT_EQ(ids(1, Tab::Daily), (std::vector<int64_t>{100, 200}));
    EXPECT_EQ(ids(2, Tab::Daily), (std::vector<int64_t>{302, 100, 301}))
        << "the claimable charge first, the claimed one last";
    EXPECT_TRUE(model().isChargeDay(2));
    EXPECT_FALSE(model().isChargeDay(1));
    // Login on day 2 is still 0 in this state, so the reached but unclaimed tier 2 is what makes
    // the group claimable.
    EXPECT_TRUE(model().isGainGroupToday(2));
}

// A day opens once the current day reaches it, and stays open after it goes out of date. Days go
// out of date by week: on day 8, day 7 is out but day 8 is not, and day 14 is out on day 15.
TEST_F(GoalCtrlTest, OpenAndOutOfDateDays) {
    EXPECT_FALSE(model().isOutOfDay(1)) << "no state";
    EXPECT_FALSE(model().isDayOpen(1));
    struct Case {
        int64_t now, day;
        bool open, out;
    };
    for (const Case c : {Case{3, 3, true, false}, Case{3, 5, false, false}, Case{8, 7, true, true},
                         Case{8, 8, true, false}, Case{15, 14, true, true}}) {
        state(c.now);
        EXPECT_EQ(model().isDayOpen(c.day), c.open) << c.now << " " << c.day;
        EXPECT_EQ(model().isOutOfDay(c.day), c.out) << c.now << " " << c.day;
    }
    state(3);
    // With true as the second argument a closed day also shows a toast, which names the day asked
    // for and not the current one.
    EXPECT_FALSE(model().isDayOpen(5, true));
    EXPECT_EQ(lastToast(), "注册第5天才可开启");
}

TEST_F(GoalCtrlTest, GainDaysAndProgress) {
    state(3, R"({"task_id": 101, "reward": 0})");
    // Claims the day 1 login, which state() leaves claimable. With task 101 open too, neither week
    // has anything to gain, so both lookups fall back to the first day of their week, 1 and 8,
    // with false.
    play(R"([{"send": 17111, "fields": {"code": 1, "msg": "", "day": 1}}])");
    EXPECT_EQ(model().getFormerGainDay(), (std::pair<int64_t, bool>{1, false}));
    EXPECT_EQ(model().getLatterGainDay(), (std::pair<int64_t, bool>{8, false}));
    const Value targets = model().getTaskProgress(1);
    ASSERT_EQ(targets.size(), 3);
    // Each rate is the target's number over the last one: 10/40, 20/40 and 40/40.
    EXPECT_DOUBLE_EQ(targets[1]["rate"].toNumber(), 0.25);
    EXPECT_DOUBLE_EQ(targets[2]["rate"].toNumber(), 0.5);
    EXPECT_DOUBLE_EQ(targets[3]["rate"].toNumber(), 1.0);
    EXPECT_EQ(model().getTaskProgress(2).size(), 0);
    EXPECT_TRUE(model().isProgressGain(1, 1));
    // Target 2 needs 20 and target_num is exactly 20, so reaching the number is enough.
    EXPECT_TRUE(model().isProgressReady(1, 2));
    EXPECT_FALSE(model().isProgressReady(1, 3)) << "needs 40";
    ctrl().send17115(1, 2);
    play(R"([{"expect": 17115, "fields": {"flag": 1, "index": 2}},
             {"send": 17115, "fields": {"code": 1, "msg": "", "flag": 1, "index": 2}}])");
    EXPECT_TRUE(model().isProgressGain(1, 2));
    EXPECT_FALSE(model().isProgressGain(3, 1));
}

TEST_F(GoalCtrlTest, ClaimsAndPushesChangeSingleEntries) {
    state(3);
    EXPECT_TRUE(model().isGainLogin(1));
    play(R"([{"send": 17111, "fields": {"code": 0, "msg": "未达成", "day": 1}}])");
    // The refusal has code 0: its message is shown, but the login stays claimable and no event is
    // recorded.
    EXPECT_TRUE(model().isGainLogin(1)) << "a refusal changes nothing";
    EXPECT_EQ(lastToast(), "未达成");
    play(R"([{"send": 17111, "fields": {"code": 1, "msg": "", "day": 1}},
             {"send": 17113, "fields": {"code": 1, "msg": "", "day": 1, "task_id": 101}},
             {"send": 17116, "fields": {"list": [{"type": 1, "day": 1, "task_id": 103},
                                                 {"type": 1, "day": 1, "task_id": 104}]}},
             {"send": 17116, "fields": {"list": []}}])");
    EXPECT_EQ(model().getLoginData(1), 2);
    EXPECT_EQ(model().getGoalData(101)["reward"].toInt(), 2);
    EXPECT_EQ(model().getGoalData(104)["reward"].toInt(), 2);
    EXPECT_FALSE(model().isGainToday(1));
    // The refused claim and the empty 17116 list leave no line here; the three frames that changed
    // something leave one each after GoalList.
    EXPECT_EQ(events, (std::vector<std::string>{"GoalList", "CustomType 1", "TaskUpdate 1",
                                                "TaskUpdate 2"}));
}

// Frames that arrive before the first 17110 must not create a state. The progress push still
// raises its event, but the purchase answer raises none.
TEST_F(GoalCtrlTest, PushesAndPurchasesBeforeAnyState) {
    play(R"([{"send": 17117, "fields": {"target_num": 5, "target_num2": 6}},
             {"send": 17114, "fields": {"code": 1, "msg": "", "day": 1}}])");
    EXPECT_FALSE(model().hasState());
    EXPECT_EQ(events, (std::vector<std::string>{"Progress"})) << "no ShopUpdate without a state";
    state(3);
    ctrl().send17114(1);
    // The second call comes before the answer to the first and must send nothing, which the count
    // below checks.
    ctrl().send17114(1);
    play(R"([{"expect": 17114, "fields": {"day": 1}},
             {"send": 17114, "fields": {"code": 1, "msg": "购买成功", "day": 1}}])");
    drain();
    size_t sent = 0;
    for (const auto& f : peer.received())
        sent += f.number == 17114;
    EXPECT_EQ(sent, 1u) << "one purchase until its answer";
    // The state reported 7 purchases, and the accepted one makes it 8.
    EXPECT_EQ(model().getShopItemNum(1), 8);
    EXPECT_EQ(model().getDailyData(1)["is_buy"].toInt(), 1);
    EXPECT_EQ(events.back(), "ShopUpdate 1");
    // Now that a state exists, the same push that stored nothing earlier overwrites target_num,
    // from 20 to 30.
    play(R"([{"send": 17117, "fields": {"target_num": 30, "target_num2": 6}}])");
    EXPECT_EQ(model().getSourceData()["target_num"].toInt(), 30);
}

TEST_F(GoalCtrlTest, RowFieldsAndIconFlags) {
    auto vo = game::GoalVO::New();
    EXPECT_EQ(vo->day, 0);
    // Known fields are copied by name, an unknown name is dropped, and text given for the numeric
    // level leaves it at 0.
    vo->setVo(record({{"sort", Value(4)}, {"unknown", Value(9)}, {"level", Value("x")}}));
    EXPECT_EQ(vo->sort, 4);
    EXPECT_TRUE(vo->getValue("unknown").isNil());
    EXPECT_EQ(vo->level, 0);
    EXPECT_FALSE(model().getQitianStatus().has_value());
    model().isOpenQitian(true);
    // An empty optional is not equal to true, so this checks both that a value is set and what it
    // is.
    EXPECT_EQ(model().getQitianStatus(), true);
    const Value tabs = model().getPageTabList();
    // The count is the total from RegisterTaskStatic. Later checks index into the table, hence
    // ASSERT.
    ASSERT_EQ(tabs.size(), 14);
    EXPECT_EQ(tabs[7]["text"].toText(), "送悟空");
    EXPECT_EQ(tabs[1]["label"].toText(), "第1天");
}

}  // namespace
