// Team matching for a dungeon and the hooks of dungeon scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "services/global_event.h"
#include "support/config_fixture.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

using DungeonHooksTest = DungeonTest;

TEST_F(DungeonHooksTest, TheTeamLevelBandStartsAtTheDestinationsOpeningLevel) {
    Value destinations = Value::table();
    destinations.set(2, Value::table());
    destinations[2].set("open_lev", 30);
    base::Config::set("DestinationType", destinations);
    struct Case {
        int64_t lev;
        int64_t purpose;
        std::pair<int64_t, int64_t> band;
    };
    for (const Case& c : {Case{8, 1, {0, 18}}, Case{40, 2, {30, 50}}, Case{5, 2, {30, 15}}}) {
        setRole("lev", Value(c.lev));
        EXPECT_EQ(game::DungeonCtrl::getTeamLev(c.purpose), c.band) << c.lev;
    }
}

// Each creation waits for the team of its own request: the one the server made goes on to
// matching, once; a refused one, one of a lost connection or one never sent does not.
TEST_F(DungeonHooksTest, CreatingATeamThenLooksForMembersOnce) {
    setRole("lev", Value(30));
    ctrl.autoJoinTeam(4, 20001, true);
    ctrl.autoJoinTeam(4, 20001, true);
    play(R"([{"expect": 13201}, {"expect": 13201},
             {"send": 13201, "fields": {"tips": 1, "msg": ""}},
             {"send": 13201, "fields": {"tips": 0, "msg": "已有队伍"}}])");
    play(
        R"([{"expect": 13223, "fields": {"purpose": 4, "arg": 20001, "min_lev": 20, "max_lev": 40}}])");
    EXPECT_EQ(sent(13223), 1u) << "one team, one matching";
    EXPECT_EQ(lastToast(), "创建队伍成功，正在为你匹配队员，请稍后");

    ctrl.autoJoinTeam(4, 20001, true);
    play(R"([{"expect": 13201}, {"send": 13201, "fields": {"tips": 0, "msg": ""}}])");
    ctrl.autoJoinTeam(4, 20001, true);
    play(R"([{"expect": 13201}])");
    reconnect();
    net.DisconnectLoginServer();
    ctrl.autoJoinTeam(4, 20001, true);
    reconnect();
    play(R"([{"send": 13201, "fields": {"tips": 1, "msg": ""}}, {"wait": 0.1}])");
    EXPECT_EQ(sent(13223), 1u);
}

TEST_F(DungeonHooksTest, ATeamDungeonSceneGetsItsSidePanelUntilItIsLeft) {
    std::vector<std::string> panels;
    base::FeatureLinks::fill("FbTeamUI.open", [&panels](const std::vector<Value>& a) {
        panels.push_back(text(a[0]) + " " + text(a[1]));
        return Value("panel");
    });
    int released = 0;
    base::FeatureLinks::fill("FbTeamUI.DeleteMe", [&released](const std::vector<Value>&) {
        ++released;
        return Value();
    });
    ctrl.setDungBid(20001);
    enterMap(5001);
    enterMap(5001);
    EXPECT_EQ(panels, std::vector<std::string>{"1 true"}) << "made once";
    enterMap(1001);
    EXPECT_EQ(released, 1);
    ctrl.setDungBid(40001);
    enterMap(5001);
    EXPECT_EQ(panels.back(), "2 false");
}

}  // namespace
