#include <gtest/gtest.h>

#include "game/activity/activity_events.h"
#include "game/automate/automate_events.h"
#include "game/automate/automate_fixture.h"
#include "game/backpack/source_calculate.h"
#include "game/battle/fighter_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace automate_testing {
namespace {

using engine::Value;

class AutomateHuntingTest : public AutomateTest {};

// A patrol as the server plays it: hunting switched on at arrival, the mark and the walk, a
// battle that stops and resumes the walk, a walk end, and a scene touch that switches hunting
// off.
TEST_F(AutomateHuntingTest, APatrolWithABattleAndASceneTouch) {
    trace(game::AutomateEvent::CHANGE_AUTOMATE_STATE);
    play(R"([{"expect": 10932}, {"expect": 10642},
             {"send": 10932, "fields": {"double": 5, "double_sum": 40, "double_state": 1,
               "off_state": 1}}])");
    EXPECT_EQ(automate().getData().getCurDoubleNum(), 5);
    EXPECT_TRUE(automate().getData().isOffline());

    roleShown = true;
    startHunting();
    EXPECT_TRUE(automate().getData().isAutomate());
    EXPECT_FALSE(automate().getData().isGuaJi()) << "the flag is taken at arrival";
    EXPECT_EQ(walkLines(), (std::vector<std::string>{"2 10101 55,66"}));
    EXPECT_EQ(marks, (std::vector<std::string>{"hero E60006"}));

    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_EQ(callsOf("SceneModel.stopWalk").size(), 1u);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(3);
    EXPECT_EQ(walkLines().size(), 3u) << "after the battle: the marking walk and the walk on";

    services::GlobalEvent::getInstance().Fire(game::SceneEvent::SCENE_WALKEND);
    EXPECT_EQ(walkLines().size(), 4u);

    services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
    play(R"([{"expect": 10296}, {"send": 10296, "fields": {"code": 1, "msg": "已取消挂机",
              "status": 0}}])");
    EXPECT_FALSE(automate().getData().isAutomate());
    EXPECT_EQ(traced(game::AutomateEvent::CHANGE_AUTOMATE_STATE),
              (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(marks.back(), "hero ") << "the mark goes when hunting stops";
    EXPECT_EQ(lastToast(), "已取消挂机");
}

// The hunting way of an item's sources walks to the map and starts hunting there.
TEST_F(AutomateHuntingTest, HuntingStartedFromAnItemSourceBeginsOnArrival) {
    patch("config/config_source_data",
          R"({"SourceData": {"22": {"name": "挂机", "source": "guaji", "args": [10101]}}})");
    recordLink("SceneController.gotoScene");
    game::SourceCalculate::clickLinkToFunc(Value(22));
    EXPECT_EQ(callsOf("SceneController.gotoScene").size(), 1u);
    EXPECT_TRUE(automate().getData().isGuaJi());
    enterMap(10101);
    play(R"([{"expect": 10296}, {"send": 10296, "fields": {"code": 1, "msg": "", "status": 1}}])");
    EXPECT_TRUE(automate().getData().isAutomate());
    EXPECT_FALSE(automate().getData().isGuaJi()) << "the flag is taken at arrival";
}

// The mark waits for the role's object on one chain at a time, and not for ever.
TEST_F(AutomateHuntingTest, TheMarkRetriesOnOneBoundedChain) {
    startHunting();
    ASSERT_TRUE(automate().isMarkPending());
    for (int i = 0; i < 2; ++i) {
        play(server_paths::fightBegins(7, "s1_3"));
        play(server_paths::fightEnds(1));
    }
    mainRoleAsks = 0;
    step(game::AutomateCtrl::kMarkRetry + 0.001);
    EXPECT_EQ(mainRoleAsks, 1) << "the later battles replaced the chain rather than adding one";
    for (int i = 0; i < game::AutomateCtrl::kMarkTries + 5; ++i)
        step(game::AutomateCtrl::kMarkRetry + 0.001);
    EXPECT_FALSE(automate().isMarkPending());
    EXPECT_LE(mainRoleAsks, game::AutomateCtrl::kMarkTries);
    EXPECT_TRUE(marks.empty());
}

TEST_F(AutomateHuntingTest, ArrivingWithoutTheFlagShowsNotHuntingAndEscortsRefuseTheSwitch) {
    startHunting();
    enterMap(1001);
    EXPECT_TRUE(automate().getData().isAutomate()) << "another map leaves the state";
    enterMap(10101);
    EXPECT_FALSE(automate().getData().isAutomate());
    peer.clearReceived();
    services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
    EXPECT_TRUE(requests(10296).empty()) << "a touch while not hunting sends nothing";

    missionUpdate(0);
    automate().sender10296();
    EXPECT_EQ(lastToast(), "当前护送任务中");
    EXPECT_TRUE(requests(10296).empty());
}

// 10296 names no state: two scene touches within one round trip ask once, and the patrol
// takes the role from the player's own walk no more while hunting stops.
TEST_F(AutomateHuntingTest, ASceneTouchAsksOnceAndThePlayersWalkEndsThePatrol) {
    startHunting();
    peer.clearReceived();
    const size_t walks = walkLines().size();
    services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
    services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
    services::GlobalEvent::getInstance().Fire(game::SceneEvent::SCENE_WALKEND);
    drain();
    EXPECT_EQ(requests(10296).size(), 1u) << "a second switch would turn hunting on again";
    EXPECT_EQ(walkLines().size(), walks) << "the player's walk is not taken over";

    play(R"([{"send": 10296, "fields": {"code": 1, "msg": "", "status": 0}}])");
    EXPECT_FALSE(automate().getData().isAutomate());
    peer.clearReceived();
    services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
    drain();
    EXPECT_TRUE(requests(10296).empty()) << "not hunting: a touch asks nothing";
}

// A relink after the server took a switch and before its answer leaves the server's state
// unknown: the state is asked (10297) before any switch, and the count follows the server's,
// so the next scene touch turns nothing on.
TEST_F(AutomateHuntingTest, ARelinkThatDroppedASwitchAsksTheStateBeforeTheNext) {
    startHunting();
    peer.clearReceived();
    const auto touchTheScene = [this] {
        services::GlobalEvent::getInstance().Fire(game::SceneEvent::ONTOUCHSCENE_END);
        drain();
    };
    touchTheScene();
    play(R"([{"expect": 10296}])");
    reconnect();
    play(R"([{"expect": 10297}])");
    EXPECT_TRUE(automate().getData().isAutomate()) << "nothing known yet";
    touchTheScene();
    EXPECT_EQ(requests(10296).size(), 1u) << "no switch before the state comes";
    play(R"([{"send": 10297, "fields": {"status": 0}}])");
    EXPECT_FALSE(automate().getData().isAutomate());
    touchTheScene();
    EXPECT_EQ(requests(10296).size(), 1u) << "not hunting: a touch asks nothing";

    // A relink with no switch waiting asks nothing.
    reconnect();
    drain();
    EXPECT_EQ(requests(10297).size(), 1u);
}

// Arriving on a hunting map to hunt while the role already hunts asks nothing: the switch
// would turn hunting off where the server kept it. So does the item source's hunting way.
TEST_F(AutomateHuntingTest, AskingToHuntWhileHuntingSendsNothing) {
    patch("config/config_source_data",
          R"({"SourceData": {"22": {"name": "挂机", "source": "guaji", "args": [101011]},
                             "23": {"name": "挂机", "source": "guaji", "args": [101011]}}})");
    recordLink("SceneController.gotoScene");
    startHunting();
    game::SourceCalculate::clickLinkToFunc(Value(22));
    ASSERT_TRUE(automate().getData().isGuaJi());
    peer.clearReceived();
    enterMap(101011);
    drain();
    EXPECT_TRUE(requests(10296).empty());
    EXPECT_TRUE(automate().getData().isAutomate());
    EXPECT_FALSE(automate().getData().isGuaJi()) << "the flag is taken at arrival";

    game::SourceCalculate::clickLinkToFunc(Value(23));
    drain();
    EXPECT_EQ(callsOf("SceneController.gotoScene").size(), 1u) << "already in the map";
    EXPECT_TRUE(requests(10296).empty()) << "in the map and hunting: nothing to switch";
}

TEST_F(AutomateHuntingTest, DoublePointsFireOnlyOnChangeAndFeedTheIcon) {
    trace(game::ActivityContants::ACTIVITIES_ICON);
    trace(game::AutomateEvent::CHANGE_DOUBLE_NUM);
    setRole("lev", Value(10));
    play(R"([{"send": 10935, "fields": {"double": 0}}, {"send": 10935, "fields": {"double": 0}},
             {"send": 10930, "fields": {"code": 0, "msg": "不可领取", "double": 9,
               "double_sum": 9}}])");
    EXPECT_EQ(traced(game::AutomateEvent::CHANGE_DOUBLE_NUM), (std::vector<std::string>{"0"}));
    ASSERT_EQ(traced(game::ActivityContants::ACTIVITIES_ICON).size(), 1u);
    EXPECT_EQ(traced(game::ActivityContants::ACTIVITIES_ICON)[0].substr(0, 1), "[");
    EXPECT_EQ(lastToast(), "不可领取");
    setRole("lev", Value(40));
    play(R"([{"send": 10930, "fields": {"code": 1, "msg": "", "double": 50, "double_sum": 20}}])");
    EXPECT_EQ(automate().getData().getCurDoubleNum(), 50);
    EXPECT_EQ(automate().getData().getCanDoubleNum(), 20);
    EXPECT_EQ(traced(game::ActivityContants::ACTIVITIES_ICON)
                  .back()
                  .substr(traced(game::ActivityContants::ACTIVITIES_ICON).back().size() - 4),
              "true");
}

}  // namespace
}  // namespace automate_testing
