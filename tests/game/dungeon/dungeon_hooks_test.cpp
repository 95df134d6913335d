// Team matching for a dungeon and the hooks of dungeon scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

using DungeonHooksTest = DungeonTest;

// The band reaches ten levels either way, with the lower end held at 0 or at the destination's
// opening level.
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
    // Level 8 without an opening level gives 8 - 10, held at 0, up to 18. Level 40 gives 30 to 50.
    // Level 5 takes its lower end, 30, from the opening level and its upper end from 5 + 10, as
    // each end is worked out by itself.
    for (const Case& c : {Case{8, 1, {0, 18}}, Case{40, 2, {30, 50}}, Case{5, 2, {30, 15}}}) {
        setRole("lev", Value(c.lev));
        EXPECT_EQ(game::DungeonCtrl::getTeamLev(c.purpose), c.band) << c.lev;
    }
}

// Each creation waits for the team of its own request: the one the server made goes on to
// matching, once; a refused one, one of a lost connection or one never sent does not.
TEST_F(DungeonHooksTest, CreatingATeamThenLooksForMembersOnce) {
    // Level 30 is where the 20 to 40 in the matching request below comes from.
    setRole("lev", Value(30));
    ctrl.autoJoinTeam(4, 20001, true);
    ctrl.autoJoinTeam(4, 20001, true);
    // Both creations are out before either is answered. The success starts one matching and the
    // refusal of the second must not start another.
    play(R"([{"expect": 13201}, {"expect": 13201},
             {"send": 13201, "fields": {"tips": 1, "msg": ""}},
             {"send": 13201, "fields": {"tips": 0, "msg": "已有队伍"}}])");
    play(
        R"([{"expect": 13223, "fields": {"purpose": 4, "arg": 20001, "min_lev": 20, "max_lev": 40}}])");
    EXPECT_EQ(sent(13223), 1u) << "one team, one matching";
    EXPECT_EQ(lastToast(), "创建队伍成功，正在为你匹配队员，请稍后");

    ctrl.autoJoinTeam(4, 20001, true);
    play(R"([{"expect": 13201}, {"send": 13201, "fields": {"tips": 0, "msg": ""}}])");
    // This request stays unanswered when the connection goes; the one after the disconnect has no
    // connection to go out on.
    ctrl.autoJoinTeam(4, 20001, true);
    play(R"([{"expect": 13201}])");
    reconnect();
    net.DisconnectLoginServer();
    ctrl.autoJoinTeam(4, 20001, true);
    reconnect();
    // A success now finds no creation waiting on this connection, so the count of matchings must
    // stay at 1.
    play(R"([{"send": 13201, "fields": {"tips": 1, "msg": ""}}, {"wait": 0.1}])");
    EXPECT_EQ(sent(13223), 1u);
}

TEST_F(DungeonHooksTest, ATeamDungeonSceneGetsItsSidePanelUntilItIsLeft) {
    // The side bars standing beside the one on screen.
    const auto bars = [] {
        // onScreen gives one node however many bars there are, so the siblings are counted to
        // catch a second bar made by entering the map again.
        const engine::NodePtr bar = onScreen("fb_team_ui");
        if (!bar) return 0;
        int n = 0;
        for (const auto& child : bar->getParent()->getChildren())
            n += child->getName() == "fb_team_ui";
        return n;
    };
    // The dungeon is set before the map is entered, since the same map 5001 shows different tabs
    // for 20001 and 40001.
    ctrl.setDungBid(20001);
    enterMap(5001);
    enterMap(5001);
    EXPECT_EQ(bars(), 1) << "made once";
    EXPECT_TRUE(onScreen("tab_team"));
    EXPECT_FALSE(onScreen("tab_fb")) << "Gao village: the team tab only";
    enterMap(1001);
    EXPECT_EQ(bars(), 0);
    ctrl.setDungBid(40001);
    enterMap(5001);
    EXPECT_EQ(bars(), 1);
    EXPECT_TRUE(onScreen("tab_fb")) << "the eagle gorge: its own tab first";
}

// The beast fight's button stands in the waiting map its constants name, and only there.
TEST_F(DungeonHooksTest, TheBeastFightButtonFollowsTheWaitingMapOfItsConstants) {
    // The constant is set here, so the test does not depend on the number in the loaded table.
    Value constants = base::Config::get("AnimalFightConst");
    constants.set("ready_map_bid", Value(35001));
    testing_support::ConfigTest::replaceTable("AnimalFightConst", constants);
    Value maps = base::Config::get("Map");
    // The two maps differ in nothing but their bid, so only the constant can explain why the
    // button stands in one and not in the other.
    for (const int64_t bid : {35000, 35001})
        maps.set(bid, testing_support::record({{"bid", Value(bid)}, {"type", Value(0)}}));
    testing_support::ConfigTest::replaceTable("Map", maps);
    enterMap(35001);
    EXPECT_TRUE(onScreen("dungeon_killing_game_icon")) << "the waiting map of the constants";
    enterMap(35000);
    EXPECT_FALSE(onScreen("dungeon_killing_game_icon"));
    // Coming back shows that leaving hides the button for that visit only and the next entry
    // brings it up again.
    enterMap(35001);
    EXPECT_TRUE(onScreen("dungeon_killing_game_icon"));
    enterMap(1001);
    EXPECT_FALSE(onScreen("dungeon_killing_game_icon"));
}

}  // namespace
