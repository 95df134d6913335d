/*
 * Drives the achievement controller with scripted server messages and checks the records, the
 * recent list, the finish toast and the rates that result. A test logs in at a chosen level, plays
 * messages and then reads AchieveData, the list saved on the device or the nodes on the top layer.
 * Level 20 is the threshold many cases turn on: logging in at 19 lets a push arrive before the
 * lists are requested, and levelUp(20) then triggers the requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "achieve_fixture.h"
#include "base/lazy_loader.h"
#include "common/global_message_mgr.h"
#include "common/save_local_data.h"
#include "engine/animation/skeleton_animation.h"
#include "game/achieve/achieve_const.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_item.h"
#include "services/global_event.h"
#include "support/skeleton_files.h"

namespace {

using achieve_testing::AchieveTest;
using achieve_testing::countIf;
using engine::Value;
using game::AchieveCtrl;

// The tests read and write the saved list under this exact key, so it has to match the one the
// controller forms for the logged-in role.
constexpr const char* kKey = "achieve_list_s1_3_7";

class AchieveCtrlTest : public AchieveTest {
  protected:
    game::AchieveData& data() { return AchieveCtrl::getInstance().getData(); }
    std::vector<int64_t> recent() { return data().recentlyList(); }
    // Reads the saved list without going through the controller, so a test can tell what reached
    // storage from what is only in memory. Tables count from 1, and an entry that is no number
    // shows up as -1 and fails the comparison.
    std::vector<int64_t> stored() {
        std::vector<int64_t> out;
        const Value t = common::SaveLocalData::getInstance().readTableForKey(kKey);
        for (int64_t i = 1; i <= t.size(); ++i)
            out.push_back(t[i].toInt(-1));
        return out;
    }
    // Plays a progress push for one record. The message differs from the finish push (16402),
    // which the tests write out in full.
    void progress(int64_t bid, int64_t val) {
        play(R"([{"send": 16403, "fields": {"chengjiu": [{"bid": )" + std::to_string(bid) +
             R"(, "val": )" + std::to_string(val) + R"(, "time": 5}]}}])");
    }
    // Bindings live in a global event singleton while their lambdas capture locals of a test body,
    // so TearDown has to unbind them before anything else can fire.
    std::vector<services::GlobalEvent::Handle> handles;
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        AchieveTest::TearDown();
    }
};

TEST_F(AchieveCtrlTest, AsksEveryTabButTheRecentOneOnceFromLevel20) {
    login(19);
    EXPECT_TRUE(sentField(16400, "type").empty());
    levelUp(20);
    // Tab 4 is absent from the requests, and reaching level 21 adds nothing to the four already
    // sent.
    EXPECT_EQ(sentField(16400, "type"), (std::vector<int64_t>{1, 2, 3, 5}));
    levelUp(21);
    EXPECT_EQ(sentField(16400, "type"), (std::vector<int64_t>{1, 2, 3, 5}));
}

// The device held a list from the last run; a progress push arrives before level 20 loads it.
TEST_F(AchieveCtrlTest, AnEarlyPushKeepsTheListTheDeviceHeld) {
    Value previous = Value::table();
    previous.append(Value(10010));
    Value nested = Value::table();
    nested.append(Value(3));
    previous.append(nested);  // not an id: skipped, never taken as one
    previous.append(Value(10011));
    common::SaveLocalData::getInstance().writeTableData(kKey, previous);

    login(19);
    // At level 19 the saved list has not been loaded, so the push itself has to bring it in before
    // adding to it. Saved 10010, a nested table and 10011 become 10000, 10010, 10011: the new id
    // goes first and the nested table is dropped.
    progress(10000, 4);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10000, 10010, 10011}));
    EXPECT_EQ(stored(), (std::vector<int64_t>{10000, 10010, 10011}));

    // Three more ids make six, so 10011 at the tail falls out and the last one pushed, 10012,
    // stands first.
    for (const int64_t bid : {10001, 10002, 10012})
        progress(bid, 1);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10012, 10002, 10001, 10000, 10010}))
        << "five at most, the oldest dropped";
    progress(10000, 6);
    EXPECT_EQ(recent().front(), 10012) << "a listed id does not move";

    // The list has already been merged by the early pushes, so the load at level 20 must neither
    // reorder it nor bring 10011 back.
    levelUp(20);  // the load at the start keeps the list
    EXPECT_EQ(stored(), (std::vector<int64_t>{10012, 10002, 10001, 10000, 10010}));
}

// The list the first run kept is on the device when the client boots again; a push that
// arrives in the second run before its load adds to it instead of replacing it.
TEST_F(AchieveCtrlTest, TheRecentListOutlivesARestartWithAnEarlyPush) {
    login(20);
    for (const int64_t bid : {10000, 10001, 10002, 10010, 10012})
        progress(bid, 1);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10012, 10010, 10002, 10001, 10000}));

    // Memory is emptied by the restart while the file stays, so the two checks below separate the
    // two copies of the list.
    newRun();
    EXPECT_TRUE(recent().empty()) << "a new run starts from nothing in memory";
    EXPECT_EQ(stored(), (std::vector<int64_t>{10012, 10010, 10002, 10001, 10000}))
        << "the first run's list reached the file";
    login(19);
    // The list is already full with five ids, so 10011 enters at the front and the oldest, 10000,
    // drops off the end.
    progress(10011, 1);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10011, 10012, 10010, 10002, 10001}));
    EXPECT_EQ(stored(), (std::vector<int64_t>{10011, 10012, 10010, 10002, 10001}));
    levelUp(20);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10011, 10012, 10010, 10002, 10001}));
}

TEST_F(AchieveCtrlTest, AFinishedStageStartsTheNextOnlyWhenNewlyPushed) {
    login(20);
    play(
        R"([{"send": 16400, "fields": {"type": 1, "chengjiu_has": [{"bid": 10010, "time_out": 9}]}}])");
    EXPECT_EQ(data().findVo(10011)->val, 0) << "a listed finish sets nothing on the next stage";
    // A finished record takes its own target as its value, here 40, although the message carries
    // none.
    EXPECT_EQ(data().findVo(10010)->val, 40);

    play(R"([{"send": 16402, "fields": {"chengjiu": [{"bid": 10000, "time_out": 100}]}}])");
    EXPECT_EQ(data().findVo(10000)->is_finish, 1);
    // The next stage starts from the target just reached: finishing 10000 at 10 puts 10001 at 10
    // of its 100, still unfinished.
    EXPECT_EQ(data().findVo(10001)->val, 10);
    EXPECT_EQ(data().findVo(10001)->is_finish, 0);
    std::vector<int64_t> shown;
    for (const auto& vo : data().getShowDataByType(1))
        shown.push_back(vo->bid);
    EXPECT_NE(std::find(shown.begin(), shown.end(), 10001), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 10000), shown.end());
    // Two first stages are finished by now, 10010 from the list and 10000 from the push, at 2
    // points each.
    EXPECT_EQ(data().getHadAchievePoint(), 2 + 2);

    // A progress entry turns a finished record back into one in progress.
    progress(10000, 3);
    EXPECT_EQ(data().findVo(10000)->is_finish, 0);
}

// A chain takes one place in a list. The second half shows that hiding a stage removes the chain
// from the tab without the chain's next stage taking its place, and leaves the points earned
// elsewhere alone.
TEST_F(AchieveCtrlTest, AChainIsListedByItsFirstOpenStageOrItsLastAndOnlyWhenShown) {
    login(20);
    play(R"([{"send": 16400, "fields": {"type": 1, "chengjiu_has": [
        {"bid": 10010, "time_out": 1}, {"bid": 10011, "time_out": 2}, {"bid": 10012, "time_out": 3}]}}])");
    const auto list = data().getAchieveByBothType(1, 1);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->bid, 10012u) << "all finished: the last stage, finished ones first";

    // The value refers to the loaded table and is no copy, so clearing show on 10000 reaches the
    // next call to getShowDataByType.
    Value rows = base::Config::get("ChengJiuData");
    rows[10000].set("show", Value(0));
    const auto tab = data().getShowDataByType(1);
    EXPECT_TRUE(std::none_of(tab.begin(), tab.end(), [](const auto& vo) {
        return vo->group == 10000;
    })) << "the chain's open stage is not shown";
    EXPECT_EQ(data().getHadAchievePoint(), 2 + 3 + 5);
}

TEST_F(AchieveCtrlTest, AFinishToastPassesOverTheSocketAndGoesFiveSecondsAfterTheLast) {
    testing_support::writeSkeleton(writableDir(), "E60540", {{"E60540", 0.5, {}}});
    login(20);
    play(R"([{"send": 16402, "fields": {"chengjiu": [
        {"bid": 10000, "time_out": 100}, {"bid": 10010, "time_out": 100},
        {"bid": 10011, "time_out": 100}]}}])");
    const auto panels = achieve_testing::findAll(top(), "achieve_toast");
    // Three finishes in one message share a single panel, and toastItem gives the last of them.
    ASSERT_EQ(panels.size(), 1u);
    auto item = AchieveCtrl::getInstance().toastItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getAchieveBid(), 10011);
    EXPECT_EQ(countIf(*panels.front(),
                      [](engine::Node& n) { return std::string(n.kind()) == "SkeletonAnimation"; }),
              3u);
    EXPECT_EQ(recent(), (std::vector<int64_t>{10011, 10010, 10000}));
    // The toast has to outlive 4.5 seconds and be gone after 5.5, which brackets the five-second
    // limit without depending on an exact frame.
    run(4.5);
    EXPECT_TRUE(AchieveCtrl::getInstance().toastPanel());
    run(1);
    EXPECT_FALSE(AchieveCtrl::getInstance().toastPanel());
    EXPECT_TRUE(achieve_testing::findAll(top(), "achieve_toast").empty());
}

TEST_F(AchieveCtrlTest, BelowLevel20AFinishIsStoredAndAnnouncedWithoutAToast) {
    login(19);
    int finished = 0;
    std::vector<std::string> toasts;
    // Both listeners are bound before the first message, since events raised earlier would not be
    // counted.
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        game::AchieveConstants::UPDATE_ACHIEVE_FINISH,
        [&finished](const services::EventArgs&) { ++finished; }));
    handles.push_back(services::GlobalEvent::getInstance().Bind(
        common::GlobalMessageMgr::Show_Global_Message,
        [&toasts](const services::EventArgs& a) { toasts.push_back(a.at(0).toText()); }));
    play(
        R"([{"send": 16402, "fields": {"chengjiu": [{"bid": 10000, "time_out": 100}, {"bid": 999}]}}])");
    // The message holds two entries and still raises the count by one. The unknown 999 changes no
    // record but does enter the recent list, ahead of 10000 because it comes later in the message.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(data().findVo(10000)->is_finish, 1);
    EXPECT_FALSE(AchieveCtrl::getInstance().toastPanel());
    EXPECT_EQ(toasts, std::vector<std::string>{}) << "no developer toast below level 20";
    EXPECT_EQ(recent(), (std::vector<int64_t>{999, 10000})) << "an unknown id still moved";

    // From level 20 the lookup names the id it has no row for, once, and floats the known one.
    levelUp(20);
    // The unknown id comes first here, so the case also shows that a failed lookup does not stop
    // the entries after it: 10001 still gets its toast.
    play(
        R"([{"send": 16402, "fields": {"chengjiu": [{"bid": 998}, {"bid": 10001, "time_out": 100}]}}])");
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(toasts, std::vector<std::string>{"成就bid = 998找不到配置数据"});
    ASSERT_TRUE(AchieveCtrl::getInstance().toastItem());
    EXPECT_EQ(AchieveCtrl::getInstance().toastItem()->getAchieveBid(), 10001);
}

// The refused answer names a different record from the accepted one, so a rate stored from it
// would show on 10000.
TEST_F(AchieveCtrlTest, RatesChangeOnlyOnASuccessfulAnswer) {
    login(20);
    play(
        R"([{"send": 16404, "fields": {"code": 0, "msg": "no", "chengjiu_rate": [{"bid": 10000, "rate": 40}]}},
             {"send": 16404, "fields": {"code": 1, "msg": "", "chengjiu_rate": [{"bid": 10001, "rate": 7}]}}])");
    EXPECT_EQ(data().findVo(10000)->rate, 0);
    EXPECT_EQ(data().findVo(10001)->rate, 7);
}

}  // namespace
