/*
 * Checks the daily controller and its data by playing server messages and comparing the resulting
 * lists, totals, icons and recorded events. Most tests log in, build the lists with initConfig and
 * then play answers. Some effects come at once and others a frame later, so the place of each
 * frame() call matters. Expected events are compared as text, which pins their order and content
 * together.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "game/activity/activity_ctrl.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_fixture.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace daily_testing {
namespace {

using engine::Value;
using Events = std::vector<std::string>;

// Keeps the list's order, so comparing the result checks the sorting as well as the membership.
std::vector<int64_t> ids(const std::vector<game::DailyEntryPtr>& list) {
    std::vector<int64_t> out;
    for (const auto& e : list)
        out.push_back(e->id);
    return out;
}

// Gives null for an id that is not listed. The tests dereference the result directly, so they pass
// only ids the lists must hold.
game::DailyEntryPtr entry(const std::vector<game::DailyEntryPtr>& list, int64_t id) {
    for (const auto& e : list)
        if (e->id == id) return e;
    return nullptr;
}

class DailyCtrlTest : public DailyTest {
  protected:
    void SetUp() override {
        DailyTest::SetUp();
        // Bound before any test logs in, because the reward icon is already announced during the
        // login.
        auto& bus = services::GlobalEvent::getInstance();
        bus.Bind("ActivityContants.ACTIVITIES_ICON", [this](const services::EventArgs& a) {
            // Other activities announce icons through the same event; only the names in own are
            // recorded.
            if (a.size() < 2 || !own.contains(a[0]["name"].toText())) return;
            std::string line = "icon " + a[0]["name"].toText() + " " + a[0]["label"].toText() +
                               (a[1].truthy() ? " show" : " hide");
            // The time is added only when the event carries one, so a show with a countdown and
            // one without give different lines.
            if (a[0].has("timestamp")) line += " " + a[0]["timestamp"].toText();
            icons.push_back(line);
        });
    }
    std::vector<std::string> icons;
    std::set<std::string> own{"reward", "qiangdao"};
};

TEST_F(DailyCtrlTest, FirstSceneStartShowsTheRewardIconOnceAndFollowsVitality) {
    login();
    EXPECT_EQ(icons, (Events{"icon reward 奖励 show"}));
    // One attribute change must reach both the controller's total and the data's copy.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("vitality", Value(88));
    EXPECT_EQ(ctrl().total, 88);
    EXPECT_EQ(data().getTotalHuoli(), 88);
    // A later scene entry is no first start.
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1002}}])");
    EXPECT_EQ(icons.size(), 1u);
}

TEST_F(DailyCtrlTest, BanditIconFollowsItsStateAndOtherActivitiesAreLeftAlone) {
    login();
    // Drops the reward icon that the login announced.
    icons.clear();
    // 10924 brings a list of states and 10925 a single one. For 102, states 3 and 1 show the icon
    // and 0 hides it, with the first int_args value as the time. 101 and 113 must leave no line.
    play(R"([{"send": 10924, "fields": {"act_list": [
               {"id": 102, "status": 3, "int_args": [{"val": 1700000600}]},
               {"id": 101, "status": 1, "int_args": []}]}},
             {"send": 10925, "fields": {"id": 102, "status": 0, "int_args": []}},
             {"send": 10925, "fields": {"id": 102, "status": 1, "int_args": []}},
             {"send": 10925, "fields": {"id": 113, "status": 0, "int_args": []}}])");
    EXPECT_EQ(icons, (Events{"icon qiangdao 强盗 show 1700000600", "icon qiangdao 强盗 hide",
                             "icon qiangdao 强盗 show"}));
    // The hub's own handlers of the same numbers ran too.
    const game::ActivityState* hubState = game::ActivityCtrl::getInstance().getActiData(102);
    ASSERT_NE(hubState, nullptr);
    EXPECT_EQ(hubState->status, 1);
}

TEST_F(DailyCtrlTest, ListsFollowTheTablesWithTheVipBonus) {
    login(30, 2);
    ctrl().initConfig();
    // The lists also hold entries above the role's level: 205 is here at 30 although it only
    // becomes new at 40.
    EXPECT_EQ(ids(data().dailyList()), (std::vector<int64_t>{201, 203, 205}));
    EXPECT_EQ(ids(data().activityList()), (std::vector<int64_t>{101, 105, 113, 122}));
    EXPECT_EQ(entry(data().dailyList(), 201)->max_num, 13);  // 10 + VIP 2's 3
    EXPECT_EQ(entry(data().dailyList(), 203)->max_num, 5);
    EXPECT_EQ(entry(data().dailyList(), 201)->status, 2);
    // Vitality rows up to the role's level, the values of its band.
    ASSERT_EQ(data().getCfgHuoliList().size(), 2u);
    EXPECT_EQ(data().getCfgHuoliListById(1)->huoli, 5);
    EXPECT_EQ(data().getCfgHuoliListById(1)->total_huoli, 50);
    EXPECT_EQ(data().getCfgHuoliListById(3), nullptr);

    // The role's VIP level changes with its record.
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "vip_lev": 5}}])");
    // The bonus is added to the table's own 10, not to the earlier 13: 10 + 6 = 16, and VIP 0
    // brings it back to 10.
    EXPECT_EQ(entry(data().dailyList(), 201)->max_num, 16);
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "vip_lev": 0}}])");
    EXPECT_EQ(entry(data().dailyList(), 201)->max_num, 10);
}

TEST_F(DailyCtrlTest, VipBonusTable) {
    login();
    // An empty vip stands for a role without a known VIP level and earns nothing. VIP 3 has no
    // bonus for 201 and gets 0; it does not fall back to VIP 2's 3.
    struct Case {
        int64_t id;
        std::optional<int64_t> vip;
        int64_t bonus;
    };
    for (const Case& c : {Case{201, 2, 3}, Case{201, 5, 6}, Case{201, 0, 0}, Case{201, {}, 0},
                          Case{201, 3, 0}, Case{203, 5, 0}})
        EXPECT_EQ(game::DailyData::getVipFuli(c.id, c.vip), c.bonus)
            << c.id << " at " << c.vip.value_or(-1);
}

TEST_F(DailyCtrlTest, LevelChangeMarksNewEntriesAndAddsTheirVitalityRowOnce) {
    login(30);
    ctrl().initConfig();
    // Going from 30 to 40 crosses the level of 205 and of the third vitality row. 201 was within
    // reach before, so it is not marked as new.
    play(R"([{"send": 10302, "fields": {"lev": 40, "gold": 500, "coin": 20}}])");
    EXPECT_EQ(data().getNewList(205), std::optional<int64_t>(205));
    EXPECT_EQ(data().getNewList(201), std::nullopt);
    ASSERT_NE(data().getCfgHuoliListById(3), nullptr);
    EXPECT_EQ(data().getCfgHuoliListById(3)->total_huoli, 40);
    // A later level-up adds no second row.
    play(R"([{"send": 10302, "fields": {"lev": 41, "gold": 500, "coin": 20}}])");
    EXPECT_EQ(data().getCfgHuoliList().size(), 3u);
    // The entry lists are not rebuilt.
    EXPECT_EQ(data().dailyList().size(), 3u);
}

TEST_F(DailyCtrlTest, GuideMarksAKnownEntryOnly) {
    login();
    auto& bus = services::GlobalEvent::getInstance();
    // An id found in neither list leaves the guide at -1; a known one is stored as the guide's id
    // and marked as new.
    bus.Fire("MissionContants.Open_Daily_Icon", {Value(999)});
    EXPECT_EQ(data().getGuilderID(), -1);
    bus.Fire("MissionContants.Open_Daily_Icon", {Value(122)});
    EXPECT_EQ(data().getGuilderID(), 122);
    EXPECT_EQ(data().getNewList(122), std::optional<int64_t>(122));
}

TEST_F(DailyCtrlTest, DailyAnswerUpdatesCountsStatesAndTodaysLists) {
    login();
    ctrl().initConfig();
    // The answer below does not name 122, so this state shows that an unnamed activity keeps what
    // it had.
    entry(data().activityList(), 122)->status = 3;
    const Value answer = [] {
        Value v = Value::table();
        v.set("week", Value(2));
        Value counts = Value::table();
        for (auto [id, n] : std::vector<std::pair<int, int>>{{201, 4}, {105, 1}}) {
            Value e = Value::table();
            e.set("id", Value(id));
            e.set("num", Value(n));
            counts.append(e);
        }
        v.set("richang_list", counts);
        Value states = Value::table();
        // In the state list num carries the state, not a count. 101 and 113 share state 1 and 105
        // has 2, which puts them ahead of 122 with its 3.
        for (auto [id, n] : std::vector<std::pair<int, int>>{{101, 1}, {113, 1}, {105, 2}}) {
            Value e = Value::table();
            e.set("id", Value(id));
            e.set("num", Value(n));
            states.append(e);
        }
        v.set("status_list", states);
        return v;
    }();
    // Handed to the data directly, since the 13786 message alone does not touch the lists, as the
    // end of this test shows.
    data().updateRichang(answer);
    // Activities by state then ord (122 kept its 3); daily by ord, 203 listed on a Tuesday.
    EXPECT_EQ(events, (Events{"DAILY_DATA_CHANGE [101 113 105 122 | 203 201 205]"}));
    EXPECT_EQ(entry(data().dailyList(), 201)->num, 4);
    // The counts name only 201 and 105, so 205 reads 0.
    EXPECT_EQ(entry(data().dailyList(), 205)->num, 0);
    EXPECT_EQ(entry(data().activityList(), 122)->status, 3);
    events.clear();
    // The same answer is changed in place from Tuesday to Wednesday, which takes 203 out of the
    // lists sent with the event.
    answer.set("week", Value(3));
    data().updateRichang(answer);
    EXPECT_EQ(events, (Events{"DAILY_DATA_CHANGE [101 113 105 122 | 201 205]"}));

    // The controller keeps every answer and tells of it; the lists change only for a window.
    Value seen;
    auto& bus = services::GlobalEvent::getInstance();
    const auto seeing =
        bus.Bind(game::DailyEvent::DAILY_INFO_UPDATE,
                 [&seen](const services::EventArgs& a) { seen = a.empty() ? Value() : a[0]; });
    events.clear();
    play(R"([{"send": 13786, "fields": {"week": 5, "richang_list": [], "status_list": []}}])");
    // The binding reaches this test's local: it goes with it.
    bus.UnBind(seeing);
    EXPECT_EQ(seen["week"].toInt(), 5);
    EXPECT_EQ(data().getDailyData()["week"].toInt(), 5);
    EXPECT_TRUE(events.empty());
}

// 13781 then 13790, and the other way round: the steps go out once both are in.
TEST_F(DailyCtrlTest, VitalityAnswersInEitherOrder) {
    login();
    ctrl().initConfig();
    // The thresholds come unsorted on purpose; they must go out in ascending order.
    const char* steps = R"({"send": 13790, "fields": {"huoli_limit_list": [
        {"huoli": 60, "item_list": [{"item_bid": 1001, "item_cnt": 1}]},
        {"huoli": 20, "item_list": [{"item_bid": 1002, "item_cnt": 2}]},
        {"huoli": 40, "item_list": []}]}})";
    // Id 9 has no vitality row and 30 is no step, so neither may show up in the results.
    const char* vitality = R"({"send": 13781, "fields": {"total_val": 45,
        "huoli_list": [{"id": 1, "num": 3, "val": 15}, {"id": 9, "num": 1, "val": 7}],
        "lingqu_list": [{"huoli": 20}, {"huoli": 30}]}})";

    play(std::string("[") + vitality + "]");
    // Rows at once; totals and claims the next frame, and no steps before 13790.
    EXPECT_EQ(events, (Events{"HOULI_DATA_CHANGE 2:0/20 1:15/50"}));
    EXPECT_EQ(ctrl().total, 0);
    frame();
    EXPECT_EQ(events, (Events{"HOULI_DATA_CHANGE 2:0/20 1:15/50", "GuiderConst.DATA_CHANGE 5"}));
    EXPECT_EQ(ctrl().total, 45);
    // The sum of the rows' limits, 20 + 50.
    EXPECT_EQ(ctrl().max_count, 70);
    // Only the known rows count: 15 from row 1 and nothing from row 2. Id 9's 7 is left out.
    EXPECT_EQ(data().getCurHuoli(), 15);
    events.clear();
    play(std::string("[") + steps + "]");
    // "g" marks a claimed step and "m" one the vitality has reached. With 45 points and 20
    // claimed, 20 has both, 40 is only reached and 60 has neither.
    EXPECT_EQ(events, (Events{"HUOLI_STEP_CHANGE 20gm 40m 60"}));
    EXPECT_EQ(data().getMaxProgressHuoLi(), 60);

    // Later steps are drawn with the stored claims and vitality.
    events.clear();
    // No new 13781 is played, so the marks can only come from the values kept from the first one.
    play(std::string("[") + steps + "]");
    EXPECT_EQ(events, (Events{"HUOLI_STEP_CHANGE 20gm 40m 60"}));
}

TEST_F(DailyCtrlTest, StepsWaitForTheClaimedList) {
    login();
    ctrl().initConfig();
    // The steps come first here and must stay silent, as nothing is known yet about what was
    // claimed.
    play(R"([{"send": 13790, "fields": {"huoli_limit_list": [
        {"huoli": 20, "item_list": []}, {"huoli": 10, "item_list": []}]}}])");
    EXPECT_TRUE(events.empty());
    play(R"([{"send": 13781, "fields": {"total_val": 15, "huoli_list": [],
        "lingqu_list": [{"huoli": 10}]}}])");
    // The claims are taken over a frame after the answer, and only then do the waiting steps go
    // out.
    frame();
    EXPECT_EQ(events.back(), "HUOLI_STEP_CHANGE 10gm 20");
    // An empty step list still tells, and the largest threshold goes to 0.
    play(R"([{"send": 13790, "fields": {"huoli_limit_list": []}}])");
    EXPECT_EQ(events.back(), "HUOLI_STEP_CHANGE");
    EXPECT_EQ(data().getMaxProgressHuoLi(), 0);
}

TEST_F(DailyCtrlTest, AVitalityRowTheAnswerDoesNotNameIsCleared) {
    login();
    ctrl().initConfig();
    // Gives row 2 its 4 points; the next answer names only row 1, which must set row 2 back to 0
    // rather than leave the old value.
    play(R"([{"send": 13781, "fields": {"total_val": 9,
        "huoli_list": [{"id": 2, "num": 1, "val": 4}], "lingqu_list": []}}])");
    play(R"([{"send": 13781, "fields": {"total_val": 9,
        "huoli_list": [{"id": 1, "num": 1, "val": 5}], "lingqu_list": []}}])");
    EXPECT_EQ(events.back(), "HOULI_DATA_CHANGE 2:0/20 1:5/50");
    EXPECT_EQ(data().getCfgHuoliListById(2)->cur_num, 0);
}

TEST_F(DailyCtrlTest, AMalformedVitalityAnswerKeepsWhatItCannotRead) {
    login();
    ctrl().initConfig();
    play(R"([{"send": 13781, "fields": {"total_val": 30, "huoli_list": [], "lingqu_list": []}}])");
    // Lets the valid total of 30 settle, so that there is something to keep when the bad one
    // arrives.
    frame();
    // A total that is no number: the rows still follow, the total stays.
    Value bad = Value::table();
    bad.set("total_val", Value("many"));
    Value rows = Value::table();
    Value row = Value::table();
    row.set("id", Value(2));
    row.set("num", Value(1));
    row.set("val", Value(4));
    rows.append(row);
    bad.set("huoli_list", rows);
    bad.set("lingqu_list", Value::table());
    // Delivers the Value as built, with a text where a number belongs.
    net.deliver(13781, bad);
    frame();
    EXPECT_EQ(ctrl().total, 30);
    EXPECT_EQ(data().getCfgHuoliListById(2)->cur_huoli, 4);
    // Not a record at all: nothing changes.
    net.deliver(13786, Value(5));
    net.deliver(13790, Value("x"));
    // A plain number in place of the 13786 record is not stored, so the daily data is still nil.
    EXPECT_TRUE(data().getDailyData().isNil());
}

TEST_F(DailyCtrlTest, ClaimAnswersToastAndTellOnlyOnSuccess) {
    login();
    ctrl().request13789(40);
    EXPECT_EQ(sentField(13789, "huoli"), (std::vector<int64_t>{40}));
    // Both answers raise a toast, but only code 1 tells of the claimed gift, so a single event is
    // expected.
    play(R"([{"send": 13789, "fields": {"code": 0, "msg": "活力不足", "huoli": 40}},
             {"send": 13789, "fields": {"code": 1, "msg": "领取成功", "huoli": 40}}])");
    EXPECT_EQ(events, (Events{"GIFT_DATA_CHANGE 40"}));
    const auto shown = toasts();
    // The list may hold earlier toasts, so the last two are read from its end; without two
    // entries, size() - 2 would wrap around.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "活力不足");
    EXPECT_EQ(shown.back(), "领取成功");
}

TEST_F(DailyCtrlTest, OpeningRequestsGoInOrder) {
    login();
    // Drops the login's traffic, so that only the opening's requests are counted.
    peer.clearReceived();
    ctrl().huoli(true);
    ctrl().richang();
    drain();
    std::vector<uint32_t> numbers;
    for (const auto& f : peer.received())
        if (f.number >= 13700 && f.number < 13800) numbers.push_back(f.number);
    EXPECT_EQ(numbers, (std::vector<uint32_t>{13790, 13781, 13786}));
    EXPECT_EQ(data().dailyList().size(), 3u);
}

TEST_F(DailyCtrlTest, VitalityCapDecidesTheGuideUp) {
    login(30);
    EXPECT_FALSE(ctrl().isNeedGuiderUp());
    // The cap at level 30 is 200: 199 is still below it, and reaching it exactly is enough.
    ctrl().total = 199;
    EXPECT_FALSE(ctrl().isNeedGuiderUp());
    ctrl().total = 200;
    EXPECT_TRUE(ctrl().isNeedGuiderUp());
    play(R"([{"send": 10302, "fields": {"lev": 31, "gold": 500, "coin": 20}}])");
    EXPECT_FALSE(ctrl().isNeedGuiderUp());  // level 31 has no cap row
}

TEST_F(DailyCtrlTest, RecommendedHuntingBand) {
    // A reference into a shared singleton: the changes below outlive this test unless the old
    // value is put back at the end.
    auto& world = common::GlobalConstants::getInstance().WORLD_LEV;
    const int saved = world;
    login(70);
    // The lower of two levels picks the band. World level 50 allows 54, less than the role's 70,
    // so 54 counts; at 500 the role's own 70 does.
    world = 50;
    EXPECT_EQ(data().getYeWaiFengmoInfo()["map_bid"].toInt(), 101012);  // level 54: 45-54
    world = 10;
    EXPECT_EQ(data().getYeWaiFengmoInfo()["lev_l"].toInt(), 25);  // below all: the first
    world = 500;
    EXPECT_EQ(data().getYeWaiFengmoInfo()["map_bid"].toInt(), 102011);  // level 70: 65-74
    // With the world level still at 500, the role's 140 decides and lies beyond the last band.
    login(140);
    EXPECT_EQ(data().getYeWaiFengmoInfo()["lev_l"].toInt(), 125);  // above all: the last
    // The first and last bands are fallbacks only while the table has rows; an empty one gives
    // nil.
    testing_support::ConfigTest::replaceTable("GuajiInfo", Value::table());
    EXPECT_TRUE(data().getYeWaiFengmoInfo().isNil());
    world = saved;
}

}  // namespace
}  // namespace daily_testing
