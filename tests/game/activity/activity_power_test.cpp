/*
 * Checks the alerts raised when the role's power changes, and the questions asked before leaving
 * certain scenes. A test fills the alert table through rows, logs in and sends power values; the
 * first value only sets the starting point, so an alert needs at least a second one. The rows are
 * tried in order, subject to their conditions, their cool-down, the fight state and the map.
 * Results are read from the dumped screen text, from lastPowerAlert and from the recorded calls,
 * and buttons are pressed by real taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/activity/activity_fixture.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using common::CommonAlert;
using engine::Value;
using testing_support::record;

// Builds an alert row whose common condition, level 10 and power 100, is met by the power values
// used here, so cool-down and special rules decide. The entries in more are set last and can add
// fields or replace the defaults.
Value row(const char* name, int64_t cd, const char* tag, const char* callFunc,
          std::initializer_list<std::pair<const char*, Value>> more = {}) {
    Value r = record({{"name", Value(name)},
                      {"commonCondition", record({{"role_lev", Value(10)}, {"power", Value(100)}})},
                      {"cd", Value(cd)},
                      {"desc", Value(std::string("提示") + name + "%s")},
                      {"alertTag", Value(tag)},
                      {"confirmLabel", Value("前往")},
                      {"cancelLabel", Value("取消")},
                      {"callFunc", Value(callFunc)}});
    for (const auto& [k, v] : more)
        r.set(k, v);
    return r;
}

// Records the shop and guild-war calls together with the request to close other views in one list,
// so a test can compare what was run and in which order.
class ActivityPowerTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        recordLink("ShopCtrl.openView");
        recordLink("GuildWarsCtrl.sender17501");
        services::GlobalEvent::getInstance().Bind(
            "MissionContants.CLOSE_OTHER_VIEW",
            [this](const services::EventArgs&) { calls.push_back("CLOSE_OTHER_VIEW"); });
    }
    // The order of the list is the order in which rows are tried. Entries count from 1, so the
    // first row is read back as [1].
    void rows(std::vector<Value> list) {
        Value t = Value::table();
        for (const Value& v : list)
            t.append(v);
        testing_support::ConfigTest::replaceTable("ActivityFuBenAlertInfo", t);
    }
    void power(int64_t p) {
        play(R"([{"send": 10306, "fields": {"power": )" + std::to_string(p) + "}}]");
    }
    // Taps the middle of the node in world coordinates through the dispatcher, so the press takes
    // the normal input path and no handler is called directly.
    static void tapAt(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The alert texts shown, read from the screen.
    std::string screen() {
        // Dumps the tree of the main scene as text, so a search that ends in npos means the alert
        // is not on the screen.
        return engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
    }
};

TEST_F(ActivityPowerTest, TheFirstPowerChangeOnlyTakesTheStartAndTheFirstFittingRowAlerts) {
    rows({row("plain1", 60, "p1", "richang"), row("plain2", 0, "p2", "mall")});
    login();
    // Sets the starting power only. The other tests send 500 first for the same reason, and their
    // alert comes with the next value.
    power(500);
    EXPECT_EQ(screen().find("提示plain"), std::string::npos);
    power(600);
    EXPECT_NE(screen().find("提示plain1"), std::string::npos);
    EXPECT_EQ(screen().find("提示plain2"), std::string::npos) << "only the first row";
    EXPECT_TRUE(ctrl().lastPowerAlert("plain1").has_value());
    // The 60 s cool-down of plain1 is still running, so the search moves on to plain2, whose
    // cool-down is 0.
    power(700);
    EXPECT_NE(screen().find("提示plain2"), std::string::npos) << "the first cools down";
}

TEST_F(ActivityPowerTest, ConfirmClosesOtherViewsAndRunsTheNamedAction) {
    rows({row("plain1", 60, "p1", "richang")});
    login();
    power(500);
    power(600);
    ASSERT_NE(ctrl().lastQuestion(), nullptr);
    // Drops what was recorded before the tap, so the comparison sees only what confirming does.
    calls.clear();
    tapAt(ctrl().lastQuestion()->ok_btn->getRoot());
    // Opened after the others were closed, the daily window stays.
    EXPECT_EQ(calls, std::vector<std::string>{"CLOSE_OTHER_VIEW"});
    const game::DailyPanel* daily = game::DailyCtrl::getInstance().getView();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isOpen());
    // The daily window belongs to a shared controller and would otherwise stay open for later
    // tests.
    game::DailyCtrl::getInstance().closeView();
}

TEST_F(ActivityPowerTest, AnUnknownActionRunsNothingAndTheCancelCountsDown) {
    // The confirm action is unknown on purpose, and btntime starts the number on the cancel button
    // at 3.
    rows({row("plain1", 60, "p1", "no_such_action",
              {{"btntime", Value(3)}, {"cancelCallFunc", Value("mall")}})});
    login();
    power(500);
    power(600);
    EXPECT_NE(screen().find("取消(3)"), std::string::npos);
    step(1);
    EXPECT_NE(screen().find("取消(2)"), std::string::npos);
    step(1);
    // The third second brings the count to its end and closes the alert. The row names mall as its
    // cancel action, yet the list of calls stays empty.
    step(1);
    EXPECT_EQ(screen().find("提示plain1"), std::string::npos) << "closed by its time";
    EXPECT_TRUE(calls.empty()) << "and ran nothing";
}

TEST_F(ActivityPowerTest, FightsAndOtherMapsRaiseNothing) {
    // The cool-down is 0, so it cannot be what keeps the alert away.
    rows({row("plain1", 0, "p1", "richang")});
    login();
    power(500);
    game::SceneModel::getInstance().setOnFight(true);
    power(600);
    // The fight state is lifted before the map changes, so the second half tests the map alone.
    game::SceneModel::getInstance().setOnFight(false);
    enterMap(5001);
    power(700);
    EXPECT_FALSE(ctrl().lastPowerAlert("plain1").has_value());
}

TEST_F(ActivityPowerTest, TheTowerRuleComparesTheReachedFloorAndNamesItsTitle) {
    Value floors = Value::table();
    // The lookups form a chain: high_floor 5 selects this floor, its title_bid 3 selects the
    // title, and the title's name ends up in the alert text.
    floors.set(
        5, record({{"recommend_power", Value(550)}, {"lev", Value(20)}, {"title_bid", Value(3)}}));
    testing_support::ConfigTest::replaceTable("SingleTower", floors);
    Value titles = Value::table();
    titles.set(3, record({{"name", Value("天王")}, {"color", Value(309)}}));
    testing_support::ConfigTest::replaceTable("NtmTitle", titles);
    recordLink("TowerModel.getGuanInfo",
               record({{"ceng_list", Value::array({Value(1)})}, {"high_floor", Value(5)}}));
    // From level 25 the cool-down falls from the row's 600 s to 5 s, and above level 50 the row no
    // longer applies.
    const Value special =
        record({{"up_role_lev", Value(25)}, {"up_cd", Value(5)}, {"max_role_lev", Value(50)}});
    rows({row("nantianmen", 600, "ntm", "richang", {{"specialCondition", special}})});
    login(30);
    const Value r = base::Config::get("ActivityFuBenAlertInfo")[1];
    EXPECT_FALSE(ctrl().checkSpecialCondition(r, 500).first) << "below the floor's power";
    // 600 is above the 550 recommended for floor 5, where 500 was below. The coloured title takes
    // the place of %s at the end of the description.
    const auto [passes, text] = ctrl().checkSpecialCondition(r, 600);
    EXPECT_TRUE(passes);
    EXPECT_NE(text.find("天王"), std::string::npos);
    EXPECT_NE(text.find("提示nantianmen<div fontcolor="), std::string::npos);

    power(500);
    power(600);
    ASSERT_TRUE(ctrl().lastPowerAlert("nantianmen").has_value());
    const double first = *ctrl().lastPowerAlert("nantianmen");
    // Six seconds are enough for a cool-down of 5 s but far too few for 600 s, so a later alert
    // time proves that the shorter one was used at level 30.
    play(R"([{"wait": 6}])");
    power(700);
    EXPECT_GT(*ctrl().lastPowerAlert("nantianmen"), first) << "from level 25 the cool-down is 5 s";

    levelUp(51);
    // The power of 9999 is far above what the floor needs, so only the level can make this fail.
    // The next check passes an empty row, which fails as well.
    EXPECT_FALSE(ctrl().checkSpecialCondition(r, 9999).first) << "above max_role_lev";
    EXPECT_FALSE(ctrl().checkSpecialCondition(Value(), 9999).first);
}

// A tower row without level steps still runs the tower test: the floor reached decides alone.
TEST_F(ActivityPowerTest, ATowerRowWithoutLevelStepsComparesTheFloorAlone) {
    Value floors = Value::table();
    floors.set(5, record({{"recommend_power", Value(550)}, {"lev", Value(20)}}));
    testing_support::ConfigTest::replaceTable("SingleTower", floors);
    recordLink("TowerModel.getGuanInfo",
               record({{"ceng_list", Value::array({Value(1)})}, {"high_floor", Value(5)}}));
    // The row carries no specialCondition, so the tower test has to be chosen by the row's name.
    rows({row("nantianmen", 600, "ntm", "richang")});
    login(30);
    power(500);
    EXPECT_FALSE(ctrl().lastPowerAlert("nantianmen").has_value()) << "below the floor's power";
    // 600 reaches the 550 recommended for floor 5, and the alert time is noted.
    power(600);
    EXPECT_TRUE(ctrl().lastPowerAlert("nantianmen").has_value());
}

TEST_F(ActivityPowerTest, TheOutOfSkyExitAsksOnlyItsLeader) {
    login();
    ctrl().handleUserExit();
    EXPECT_EQ(screen().find("天外天"), std::string::npos) << "not in the out-of-sky scene";
    enterMap(game::EscortConst::kSceneBid);
    // The team's leader is member 8 and not the player's own role, so the exit gives a toast and
    // the question is not shown.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": "s1_3", "leader_id": 8,
         "leader_srv_id": "s1_3", "team_member_list": [
           {"member_id": 7, "member_srv_id": "s1_3"}, {"member_id": 8, "member_srv_id": "s1_3"}]}}])");
    ctrl().handleUserExit();
    EXPECT_EQ(lastToast(), "只有队长才能操作");
    EXPECT_EQ(screen().find("是否要退出天外天场景"), std::string::npos);
}

TEST_F(ActivityPowerTest, TheOutOfSkyExitOutsideATeamLeavesOnConfirm) {
    login();
    enterMap(game::EscortConst::kSceneBid);
    // The name userExit leads to the same question as handleUserExit. Without a team there is no
    // leader to check, and confirming sends 19801.
    ctrl().funHandler("userExit");
    EXPECT_NE(screen().find("是否要退出天外天场景"), std::string::npos);
    ASSERT_NE(ctrl().lastQuestion(), nullptr);
    tapAt(ctrl().lastQuestion()->ok_btn->getRoot());
    play(R"([{"expect": 19801}])");
}

TEST_F(ActivityPowerTest, TheGuildWarExitAsksAndLeavesItsScene) {
    Value maps = base::Config::get("Map");
    // The scene needs a map row to be handled at all, so one is added for 7001 before it is
    // entered.
    maps.set(7001, record({{"bid", Value(7001)}, {"type", Value(5)}}));
    base::LazyLoader::getInstance().defineGlobal("GuildWarsSceneBid", Value(7001));
    // The value 2 given for Exit is the argument expected in the sender17501 call below.
    recordLink("GuildWarsSceneConst.Exit", Value(2));
    login();
    enterMap(7001);
    ASSERT_NE(item("exit"), nullptr) << "a guild-war scene has the exit icon";
    ctrl().funHandler("exit");
    EXPECT_NE(screen().find("您确定退出活动"), std::string::npos);
    ASSERT_NE(ctrl().lastQuestion(), nullptr);
    tapAt(ctrl().lastQuestion()->ok_btn->getRoot());
    EXPECT_EQ(callsOf("GuildWarsCtrl"), std::vector<std::string>{"GuildWarsCtrl.sender17501 2"});
    // The global is shared, so it is set back to nil; otherwise 7001 would still count as the
    // guild-war scene in later tests.
    base::LazyLoader::getInstance().defineGlobal("GuildWarsSceneBid", Value());
}

}  // namespace
