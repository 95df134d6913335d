/*
 * Plays whole escorts through the controller without the main window: mission events start and end
 * them, map changes choose the next walk, and battles and relinks interrupt them. The scene double
 * records walks and cancels, so routes are checked as text lines of kind, map and target, with
 * kind 2 for a route point and 1 for an NPC. The later tests cover what guards an escort: level,
 * refresh counting, and the rule by quality and team. Updates must follow the server's order,
 * because each one acts on the state left by the one before.
 */
#include <gtest/gtest.h>

#include "common/common_alert.h"
#include "game/convoy/convoy_calculate.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_fixture.h"
#include "game/convoy/view/convoy_alert.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace convoy_testing {
namespace {

using engine::Value;

class ConvoyRunTest : public ConvoyTest {};

// An escort as the server plays it: the mission starts, the role walks the route map by map,
// a battle stops and resumes the walk, a relink clears the escort until the mission list
// shows it again, and the arrival offers another escort.
TEST_F(ConvoyRunTest, AnEscortAcrossMapsWithABattleAndARelink) {
    // Tracing begins before the mission starts so that the first "true" is recorded; the relink
    // and the mission list then add "false" and "true", which are compared as one sequence below.
    trace(game::ConvoyConstants::START_CONVOY_EVT);
    enterMap(1001);
    missionUpdate(0);
    EXPECT_TRUE(convoy().isConvoyState());
    EXPECT_EQ(walkLines(), (std::vector<std::string>{"2 1001 100,200"}));
    EXPECT_FALSE(convoy().getConvoyAlert()->isOpen()) << "the overlay waits a second";
    advance(1.1);
    EXPECT_TRUE(convoy().getConvoyAlert()->isOpen());

    enterMap(1002);
    EXPECT_EQ(walkLines().back(), "2 1002 300,0") << "the first route row of the map counts";
    enterMap(1003);
    EXPECT_EQ(walkLines().back(), "1 1003 30,40") << "the last map leads to the commit NPC";

    // The counts are taken just before the battle so that the checks measure its effect alone: at
    // least one cancel when it begins, and exactly one new walk when it ends.
    const int cancels = scene.cancels;
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_GT(scene.cancels, cancels);
    EXPECT_FALSE(convoy().getConvoyAlert()->isOpen()) << "no overlay in a battle";
    const size_t walks = scene.walks.size();
    play(server_paths::fightEnds(1));
    EXPECT_EQ(scene.walks.size(), walks + 1);
    EXPECT_TRUE(convoy().getConvoyAlert()->isOpen());

    reconnect();
    EXPECT_FALSE(convoy().isConvoyState());
    EXPECT_FALSE(convoy().getConvoyAlert()->isOpen());
    // The list shows mission 40001 with status 1, which is enough to take the escort up again
    // after the relink without a new start event.
    Value list = Value::table();
    list.append(testing_support::record({{"mis_bid", Value(40001)}, {"mis_status", Value(1)}}));
    services::GlobalEvent::getInstance().Fire(game::SideBarEvents::ALL_MISSION, {list});
    EXPECT_TRUE(convoy().isConvoyState());
    EXPECT_EQ(traced(game::ConvoyConstants::START_CONVOY_EVT),
              (std::vector<std::string>{"true", "false", "true"}));

    play(R"([{"send": 12433, "fields": {"times": 2, "coin": 100, "exp": 200, "hero_exp": 300,
              "old_coin": 10, "old_exp": 0, "old_hero_exp": 30}}])");
    EXPECT_EQ(convoy().getData().getConvoyLessTimes(), 2);
    // The arrival message sets the remaining escorts but does not end the escort; the mission
    // update with -1 does that.
    missionUpdate(-1);
    EXPECT_FALSE(convoy().isConvoyState());
    scene.walks.clear();
    // The arrival leaves a question on offer. The last alert is reached through a static call, so
    // it is cleared here and not left for a later test.
    common::CommonAlert::clearLast();
}

TEST_F(ConvoyRunTest, TheOverlayOpensOnlyForAnEscortStillRunningAfterItsSecond) {
    enterMap(1001);
    missionUpdate(0);
    // The escort ends before its second is over, so the delayed opening finds nothing running. The
    // second half starts again and lets a battle begin inside the same delay.
    missionUpdate(-1);
    advance(1.1);
    EXPECT_FALSE(convoy().getConvoyAlert()->isOpen());
    missionUpdate(0);
    play(server_paths::fightBegins(7, "s1_3"));
    advance(1.1);
    EXPECT_FALSE(convoy().getConvoyAlert()->isOpen()) << "a battle began within the second";
}

TEST_F(ConvoyRunTest, MissionEventsOfOtherMissionsOrNotRunningChangeNothing) {
    enterMap(1001);
    // The first update is a running mission with another id, 40002; the second has the escort's
    // own id but status 0. Either alone must leave the state and the walks untouched.
    missionUpdate(0, 1, 40002);
    missionUpdate(0, 0);
    EXPECT_FALSE(convoy().isConvoyState());
    EXPECT_TRUE(scene.walks.empty());
}

TEST_F(ConvoyRunTest, FindToNpcWalksToTheAcceptNpcOnlyOutsideAnEscortAndFromItsLevel) {
    // Level 20 is under the limit of 30 and gives a toast without a walk; level 40 passes and
    // leads to the accept NPC on map 1001.
    setRole("lev", Value(20));
    convoy().findToNpc();
    EXPECT_EQ(lastToast(), "30级开启护送");
    EXPECT_TRUE(scene.walks.empty());
    setRole("lev", Value(40));
    convoy().findToNpc();
    EXPECT_EQ(walkLines(), (std::vector<std::string>{"1 1001 10,20"}));
    enterMap(1001);
    missionUpdate(0);
    convoy().findToNpc();
    EXPECT_EQ(lastToast(), "当前正在护送中！");
}

// Each refresh answer counts the kind of its own request: a free refresh takes one free count,
// an item refresh none; a refresh waits for its answer before the next goes out.
TEST_F(ConvoyRunTest, RefreshAnswersCountTheKindOfTheirOwnRequest) {
    play(R"([{"send": 12431, "fields": {"bonus": [{"quantity": 1, "coin": 10, "exp": 20,
              "hero_exp": 30}], "cur_quantity": 1, "free_refresh_times": 2, "times": 3}}])");
    ASSERT_EQ(convoy().getData().getFreeTimes(), 2);
    // Both are sent back to back with no answer between them, so the item refresh is dropped and
    // not queued: one request goes out and the free count falls from 2 to 1.
    convoy().sender12430(0);
    convoy().sender12430(1);
    play(R"([{"expect": 12430, "fields": {"type": 0}},
             {"send": 12430, "fields": {"code": 1, "quantity": 2, "msg": ""}}])");
    EXPECT_EQ(requests(12430).size(), 1u) << "no item refresh while the free one waits";
    EXPECT_EQ(convoy().getData().getFreeTimes(), 1);
    convoy().sender12430(1);
    play(R"([{"expect": 12430, "fields": {"type": 1}},
             {"send": 12430, "fields": {"code": 1, "quantity": 3, "msg": "刷新成功"}}])");
    EXPECT_EQ(convoy().getData().getFreeTimes(), 1) << "an item refresh takes no free count";
    EXPECT_EQ(convoy().getData().getCurQuality(), 3);
    // Code 0 carries quantity 4, yet the quality stays 3: a refusal passes on its message and its
    // other fields are ignored.
    play(R"([{"send": 12430, "fields": {"code": 0, "quantity": 4, "msg": "次数不足"}}])");
    EXPECT_EQ(convoy().getData().getCurQuality(), 3) << "a refused refresh changes nothing";
    EXPECT_EQ(lastToast(), "次数不足");
    // This info has a row for quality 2 only. It is merged by quality, so row 1 keeps its coin
    // value of 10 from the first info.
    play(R"([{"send": 12431, "fields": {"bonus": [{"quantity": 2, "coin": 5, "exp": 6,
              "hero_exp": 7}], "cur_quantity": 3, "free_refresh_times": 0, "times": 3}}])");
    EXPECT_EQ(convoy().getData().getBonus().at(1).coin, 10) << "absent qualities keep their row";
    EXPECT_EQ(convoy().getData().getBonus().at(2).coin, 5);
}

// One row of the start rule. The outcome is "accept" or "alert", or otherwise the exact toast text
// expected. Leader 7 is the role itself, so 8 makes the role a plain member.
struct StartCase {
    int64_t quality;
    int64_t leader;  // 0: no team
    const char* outcome;
};

TEST_F(ConvoyRunTest, TheStartRuleByQualityAndTeam) {
    const StartCase cases[] = {
        {4, 7, "accept"}, {4, 8, "不要调皮，队员不能护送！"},
        {4, 0, "alert"},  {3, 8, "无法组队护送，只有最高品质的仙女才能组队护送！"},
        {3, 0, "accept"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.quality) + " " + std::to_string(c.leader));
        play(R"([{"send": 12431, "fields": {"cur_quantity": )" + std::to_string(c.quality) +
             R"(, "free_refresh_times": 0, "times": 3}}])");
        // A team from an earlier row stays in the state, so a row without a team must say so with
        // team id 0 or it would be judged as a member.
        if (c.leader)
            teamLedBy(c.leader);
        else
            play(R"([{"send": 13200, "fields": {"team_id": 0, "team_member_list": []}}])");
        // The recorded calls build up over the rows; without this, an earlier accept would spoil
        // the checks for no call.
        calls.clear();
        game::ConvoyCalculate::isConvoyMission();
        const std::string outcome = c.outcome;
        if (outcome == "accept") {
            EXPECT_EQ(callsOf("MissionCtrl.receive"),
                      (std::vector<std::string>{"MissionCtrl.receive 40001"}));
        } else if (outcome == "alert") {
            EXPECT_TRUE(callsOf("MissionCtrl.receive").empty());
            // Quality 4 without a team asks first and accepts nothing by itself. The question is
            // removed so that the next row starts without it.
            common::CommonAlert::clearLast();
        } else {
            EXPECT_EQ(lastToast(), outcome);
            EXPECT_TRUE(callsOf("MissionCtrl.receive").empty());
        }
    }
}

}  // namespace
}  // namespace convoy_testing
