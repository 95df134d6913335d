/*
 * Sends activity states, scene changes, fights and bus events to the activity controller and
 * checks the stored states and the icon bar. States come in through push or the raw messages 10922
 * to 10925 and are read back with getActiData and isActiOpen, while scenes and fights decide
 * whether the bar is visible and whether it carries the exit icon. Most tests log in first, since
 * states and icons that arrive before the role exists are dropped. The event bus and the feature
 * links are shared, so the order of events within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/activity/activity_fixture.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using services::GlobalEvent;
using testing_support::record;

class ActivityHubTest : public ActivityTest {
  protected:
    // Both roots have to be visible for true, so a false result says that at least one is hidden,
    // not that both are.
    bool barShown() { return bar().rightRoot()->isVisible() && bar().staticRoot()->isVisible(); }
    // Counts by name over the whole bar, so a second exit icon shows up as 2, where a plain lookup
    // would only tell that one exists.
    size_t exitIcons() {
        size_t n = 0;
        for (const auto& i : bar().items())
            n += i->name == "exit";
        return n;
    }
};

TEST_F(ActivityHubTest, StatesAreKeptByIdAndOnlyStatusOneCountsAsOpen) {
    login();
    // Being stored and being open are separate: status 2 keeps the record and its arguments, but
    // isActiOpen still answers false.
    push(200, 2, {5, 6});
    ASSERT_NE(ctrl().getActiData(200), nullptr);
    EXPECT_EQ(ctrl().getActiData(200)->args, (std::vector<int64_t>{5, 6}));
    EXPECT_FALSE(ctrl().isActiOpen(200)) << "status 2 is not open";
    EXPECT_EQ(base::FeatureLinks::call("ActivityCtrl.getActiData", {Value(200)})["status"].toInt(),
              2);
    push(200, 1);
    EXPECT_TRUE(ctrl().isActiOpen(200));
    // Status 0 deletes the record, so the lookup gives null afterwards and not a record with
    // status 0.
    push(200, 0);
    EXPECT_EQ(ctrl().getActiData(200), nullptr);
    push(201, 0);
    EXPECT_EQ(ctrl().getActiData(201), nullptr) << "never open: nothing to delete";
}

TEST_F(ActivityHubTest, ListsPassEveryElementAndAnEmptyListChangesNothing) {
    login();
    // The empty 10924 list comes after the filled 10922 one, so a handler that cleared the store
    // for a new list would lose 201 and 202. Message 10923 carries a single state without a list
    // around it.
    play(R"([{"send": 10922, "fields": {"act_list": [
        {"id": 201, "status": 1, "int_args": [{"val": 9}]}, {"id": 202, "status": 2}]}},
      {"send": 10924, "fields": {"act_list": []}},
      {"send": 10923, "fields": {"id": 203, "status": 1, "int_args": []}}])");
    EXPECT_TRUE(ctrl().isActiOpen(201));
    EXPECT_EQ(ctrl().getActiData(202)->status, 2);
    EXPECT_TRUE(ctrl().isActiOpen(203));
}

TEST_F(ActivityHubTest, AStateKeepsEveryArgumentTheMessageGateLetsThrough) {
    login();
    std::vector<int64_t> args;
    // The values 1 to 100 all differ, so the comparison at the end notices a shortened list as
    // well as a changed order.
    for (int64_t v = 1; v <= 100; ++v)
        args.push_back(v);
    push(207, 1, args);
    ASSERT_NE(ctrl().getActiData(207), nullptr) << "a long argument list is no broken state";
    EXPECT_TRUE(ctrl().isActiOpen(207));
    EXPECT_EQ(ctrl().getActiData(207)->args, args);
}

TEST_F(ActivityHubTest, AnUnreadableElementIsLoggedAndTheRestStillApply) {
    login();
    testing_support::LogCapture log;
    Value list = Value::table();
    // The two unreadable elements come before the good one, so 205 can only be open if the loop
    // goes on after a failure. In 204 only the argument value -3 is bad, and still the whole
    // element is dropped.
    list.append(record({{"id", Value("x")}, {"status", Value(1)}}));
    list.append(record({{"id", Value(204)},
                        {"status", Value(1)},
                        {"int_args", Value::array({record({{"val", Value(-3)}})})}}));
    list.append(record({{"id", Value(205)}, {"status", Value(1)}}));
    net.deliver(10924, record({{"act_list", list}}));
    EXPECT_EQ(ctrl().getActiData(204), nullptr);
    EXPECT_TRUE(ctrl().isActiOpen(205));
    EXPECT_TRUE(log.contains("activity state"));
}

TEST_F(ActivityHubTest, StatesBeforeTheRoleExistsAreDroppedWhole) {
    net.deliver(10925, record({{"id", Value(206)}, {"status", Value(1)}}));
    EXPECT_EQ(ctrl().getActiData(206), nullptr);
    EXPECT_EQ(ctrl().getView(), nullptr) << "no bar before the role";
    ctrl().iconHandler(ActivityTest::icon("n1"), true);  // dropped, no crash
    login();
    // The icon is still missing after the login, so the early call was not queued for later.
    EXPECT_EQ(item("n1"), nullptr);
}

TEST_F(ActivityHubTest, FightsHideTheBarAndTheEndShowsItOutsideDungeons) {
    login();
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_FALSE(barShown());
    play(server_paths::fightEnds(1));
    EXPECT_TRUE(barShown());
    enterMap(5001);
    EXPECT_FALSE(barShown()) << "a dungeon hides the bar";
    // The same fight messages showed the bar on the ordinary map, so here only the current scene
    // can keep it hidden when the fight ends.
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    EXPECT_FALSE(barShown()) << "and a fight's end in it keeps it hidden";
}

TEST_F(ActivityHubTest, SpecialScenesAddTheExitIconOnceAndLeavingThemTakesItOff) {
    login();
    enterMap(3001);
    EXPECT_EQ(exitIcons(), 1u);
    EXPECT_EQ(item("exit")->data["label"].toText(), "退出");
    enterMap(3001);
    EXPECT_EQ(exitIcons(), 1u) << "entered again: the record is replaced";
    // The bar is hidden here, but exitIcons reads the item list and not the visibility, so the
    // icon still counts.
    enterMap(5001);
    EXPECT_FALSE(barShown());
    EXPECT_EQ(exitIcons(), 1u) << "a dungeon leaves the exit icon alone";
    enterMap(1001);
    EXPECT_TRUE(barShown()) << "left a type-1 scene";

    // Goes straight from one special scene to another, where the old exit icon and the new one
    // must not add up to 2.
    enterMap(3001);
    enterMap(12001);
    EXPECT_EQ(exitIcons(), 1u) << "the chief contest's scene has its exit icon too";
    enterMap(1001);
    EXPECT_EQ(exitIcons(), 0u) << "left a type-12 scene";

    // The icon is added and the bar is hidden by hand, so that leaving 16001 has both effects to
    // bring about.
    show(ActivityTest::icon("exit"));
    enterMap(16001);
    ctrl().setActivityViewShow(false);
    enterMap(1002);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(exitIcons(), 0u) << "from type 16: shown and the exit icon removed at once";
}

TEST_F(ActivityHubTest, ASceneWithoutAMapRowIsLoggedAndNotHandled) {
    login();
    enterMap(3001);
    // Starts after 3001 has been entered, so that messages from that scene cannot satisfy the
    // check.
    testing_support::LogCapture log;
    enterMap(9999);
    // The scene id is taken over before the missing row stops the handling, which is why the exit
    // icon of 3001 survives.
    EXPECT_EQ(ctrl().curSceneBid(), 9999);
    EXPECT_EQ(exitIcons(), 1u);
    EXPECT_TRUE(log.contains("9999"));
}

TEST_F(ActivityHubTest, TheFirstServerStateOnlyDecidesTheRechargeIcon) {
    login();
    show(ActivityTest::icon("recharge"));
    auto& bus = GlobalEvent::getInstance();
    bus.Fire("DengluEvent.SERVERSTATE_CHANGE", {Value(2)});
    // State 1 would remove the icon if it came first, but state 2 has already used up the single
    // decision.
    bus.Fire("DengluEvent.SERVERSTATE_CHANGE", {Value(1)});
    EXPECT_NE(item("recharge"), nullptr) << "only the first state counts";
}

TEST_F(ActivityHubTest, AClosedBetaStateRemovesTheRechargeIcon) {
    login();
    show(ActivityTest::icon("recharge"));
    GlobalEvent::getInstance().Fire("DengluEvent.SERVERSTATE_CHANGE", {Value(1)});
    EXPECT_EQ(item("recharge"), nullptr);
}

TEST_F(ActivityHubTest, AReconnectionAsksBothListsAgainAndTheContestIsOver) {
    login();
    recordLink("RaceModel.setActivityOpen");
    reconnect(true);
    play(R"([{"expect": 10922}, {"expect": 10924}])");
    // One request belongs to the login and one to the reconnection.
    EXPECT_EQ(sentCount(10922), 2u);
    EXPECT_EQ(callsOf("RaceModel"), std::vector<std::string>{"RaceModel.setActivityOpen false"});
    EXPECT_FALSE(ctrl().isMengPai());
}

TEST_F(ActivityHubTest, OtherFeaturesReachIconsThroughTheLinkAndTheHub) {
    login();
    EXPECT_TRUE(base::FeatureLinks::call("ActivityCtrl.getActivityItem", {Value("n1")}).isNil());
    show(ActivityTest::icon("n1"));
    EXPECT_TRUE(base::FeatureLinks::call("ActivityCtrl.getActivityItem", {Value("n1")}).truthy());
    GlobalEvent::getInstance().Fire("ActivityContants.SHOW_PARTICLE", {Value("n1"), Value(true)});
    EXPECT_TRUE(item("n1")->isShowGlow());
    GlobalEvent::getInstance().Fire("ActivityContants.SHOW_PARTICLE", {Value("n1"), Value(false)});
    EXPECT_FALSE(item("n1")->isShowGlow());
    ctrl().setItemRedPoint("n1", true);
    EXPECT_TRUE(item("n1")->isShowTishi());
    ctrl().setItemRedPoint("n1", false);
    EXPECT_FALSE(item("n1")->isShowTishi());
    // No icon has this name, so the call has to return without effect; the test passes if it does
    // not crash.
    ctrl().setItemRedPoint("absent", true);
}

TEST_F(ActivityHubTest, HeldBackRecordsKeepOnePerIdReplacingTheOlder) {
    login();
    ctrl().pushUnopenList({10, 1, {1}});
    ctrl().pushUnopenList({11, 1, {}});
    // The record for id 10 is replaced where it stands: the list stays at two entries and index 0
    // now has status 0.
    ctrl().pushUnopenList({10, 0, {}});
    ASSERT_EQ(ctrl().unopenList().size(), 2u);
    EXPECT_EQ(ctrl().unopenList()[0].status, 0);
    // Removal goes by id alone, as the record passed has status 1 and the held one has status 0.
    // Id 99 is not held and changes nothing.
    ctrl().removeUnopenList({10, 1, {}});
    ctrl().removeUnopenList({99, 1, {}});
    ASSERT_EQ(ctrl().unopenList().size(), 1u);
    EXPECT_EQ(ctrl().unopenList()[0].id, 11);
}

}  // namespace
