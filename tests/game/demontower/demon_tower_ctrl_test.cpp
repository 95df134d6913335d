// The tower controller over the loopback peer: its requests and guards, the answers it turns
// into events and screens, the window commands a team shares, and its lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/demontower/demon_tower_const.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/demontower/tower_fixture.h"
#include "game/dungeon/dungeon_const.h"

namespace {

using engine::Value;

class TowerCtrlTest : public tower_testing::TowerTest {};

TEST_F(TowerCtrlTest, EnteringSendsTheFloorPairUnlessABattleIsOn) {
    tower.enterDemonTower(40002, 2, 5);
    tower.enterDemonTower(40003);
    // requests() gives a vector counted from 0, while the Value tables inside count from 1, so
    // sent[0]["args"][1] is the first pair of the first request.
    const auto sent = requests(13020);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["dung_bid"].toInt(), 40002);
    ASSERT_EQ(sent[0]["args"].size(), 1);
    EXPECT_EQ(sent[0]["args"][1]["key"].toInt(), 2);
    EXPECT_EQ(sent[0]["args"][1]["value"].toInt(), 5);
    EXPECT_EQ(sent[1]["args"].size(), 0) << "no pair without key and value";
    EXPECT_EQ(ctrl.dung_bid, 40003);

    // The flag is up only around this one call. What the checks below read is therefore the state
    // the refused call left: still two requests, and the bid of the last entry that was let
    // through.
    battle.is_start = true;
    tower.enterDemonTower(40001, 2, 1);
    battle.is_start = false;
    EXPECT_EQ(lastToast(), "正在战斗中，请稍后");
    EXPECT_EQ(requests(13020).size(), 2u);
    EXPECT_EQ(ctrl.dung_bid, 40003) << "the dungeon bid is not changed";
}

TEST_F(TowerCtrlTest, ReplaySizeIsInKilobytesAndNeedsAnId) {
    std::vector<int64_t> sizes;
    // The handler holds sizes by reference, so the vector has to outlive each firing of the event.
    services::GlobalEvent::getInstance().Bind(
        game::DemonTowerEvent::VEDIO_SIZE_BACK,
        [&sizes](const services::EventArgs& a) { sizes.push_back(a[0].toInt()); });
    tower.send_20026("");
    EXPECT_EQ(lastToast(), "暂无战斗录像记录");
    EXPECT_EQ(sent(20026), 0u);
    tower.send_20026("r1");
    EXPECT_EQ(requests(20026).at(0)["id"].toText(), "r1");

    // Bytes become whole kilobytes, rounded down: 1023 / 1024 gives 0 and 5000 / 1024 gives 4. The
    // third answer fires no event and leaves vedio_size at the 4 from the second.
    play(R"([{"send": 20026, "fields": {"size": 1023}}, {"send": 20026, "fields": {"size": 5000}},
             {"send": 20026, "fields": {"size": -4096}}])");
    EXPECT_EQ(sizes, (std::vector<int64_t>{0, 4})) << "a negative size is dropped";
    EXPECT_EQ(tower.vedio_size, 4);

    play(R"([{"send": 13038, "fields": {"record_str": "v9"}}])");
    EXPECT_EQ(tower.vedio_id, "v9");
}

TEST_F(TowerCtrlTest, AReplayAnswerReachesTheBattleHandlerToo) {
    play(R"([{"send": 20025, "fields": {"code": 1, "msg": "开始播放"}}])");
    EXPECT_EQ(lastToast(), "开始播放");
    EXPECT_TRUE(battle.is_watch) << "the battle's own handler ran";
    // The replay answer really switched the battle to watching, so both flags are put back by hand
    // before the fixture is torn down.
    battle.is_watch = false;
    battle.is_replay = false;
}

TEST_F(TowerCtrlTest, AClaimAnswerFiresOnlyWhenClaimed) {
    // Tracing starts before the first answer, so an event fired by the refusal (tips 0) would be
    // recorded as well.
    trace(game::DemonTowerEvent::REWARD_SUCCESSED);
    play(R"([{"send": 13037, "fields": {"Bid": 40001, "ceng": 2, "tips": 0, "msg": "未通关"}}])");
    EXPECT_EQ(lastToast(), "未通关");
    EXPECT_TRUE(traced(game::DemonTowerEvent::REWARD_SUCCESSED).empty());
    play(R"([{"send": 13037, "fields": {"Bid": 40001, "ceng": 2, "tips": 1, "msg": "领取成功"}}])");
    // The trace covers both answers, so a size of 1 means that only the one with tips 1 fired.
    EXPECT_EQ(traced(game::DemonTowerEvent::REWARD_SUCCESSED).size(), 1u);
    EXPECT_EQ(lastToast(), "领取成功");
}

TEST_F(TowerCtrlTest, AFloorResultGoesToTheResultScreenAsATowerOfTheSideRecord) {
    // A floor result carries no tower bid. The controller takes the bid from the last side record
    // (13032), and falls back to 40001 while there is none.
    play(R"([{"send": 13033, "fields": {"floor": 3, "round": 4, "time": 35, "rank": 2,
                                         "output": 900}}])");
    EXPECT_EQ(ctrl.acc_data["bid"].toInt(), 40001) << "no side record yet";
    EXPECT_EQ(ctrl.acc_data["FLAG"].toText(), game::DungeonConst::AccName::DEMONTOWER_FB);
    // The order inside the script matters: the side record has to arrive before the result that
    // borrows its tower, 40003. The result itself is the same as the one above, so only the record
    // can account for the new bid.
    play(R"([{"send": 13032, "fields": {"dung_bid": 40003, "floor": 3,
               "BossList": [{"boss_bid": 18201, "kill_num": 1, "max_num": 1}]}},
             {"send": 13033, "fields": {"floor": 3, "round": 4, "time": 35, "rank": 2,
                                         "output": 900}}])");
    EXPECT_EQ(ctrl.acc_data["bid"].toInt(), 40003);
    EXPECT_EQ(ctrl.acc_data["round"].toInt(), 4);
    EXPECT_EQ(ctrl.dung_bid, 40003);
}

TEST_F(TowerCtrlTest, TheSideBarFollowsTheSideRecordAndLeavesOnAFieldMap) {
    play(R"([{"send": 13032, "fields": {"dung_bid": 40002, "floor": 4, "BossList": []}}])");
    // The pointer is kept only to compare identity: a bar that was closed and built again for
    // floor 5 would fail the check below.
    const auto* first = tower.getSideUi();
    ASSERT_TRUE(first);
    EXPECT_EQ(tower.getUseFloor(40002), 4);
    play(R"([{"send": 13032, "fields": {"dung_bid": 40002, "floor": 5, "BossList": []}}])");
    EXPECT_EQ(tower.getSideUi(), first) << "refreshed, not made again";
    EXPECT_EQ(tower.getUseFloor(40002), 5);

    enterMap(5001);
    EXPECT_TRUE(tower.getSideUi()) << "a dungeon map keeps it";
    enterMap(777);
    EXPECT_TRUE(tower.getSideUi()) << "a map without a record keeps it";
    // The same bar is still up from the two maps before, so its going here is due to entering map
    // 1001 alone.
    enterMap(1001);
    EXPECT_FALSE(tower.getSideUi());
    play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": 1, "BossList": []}}])");
    EXPECT_TRUE(tower.getSideUi()) << "a new record makes a new side bar";
}

TEST_F(TowerCtrlTest, ReceivedCommandsAreCarriedOutAndNeverAnswered) {
    // Each pass ends with the window closed by key 4, which the next pass needs: its first check
    // expects that no window is open.
    for (const bool leader : {true, false}) {
        SCOPED_TRACE(leader ? "leader" : "member");
        inTeam(leader);
        // The keys as the window obeys them: 1 opens it, 3 chooses the tower given as value, and 4
        // closes it. Sent to a closed window, keys 3 and 2 must not open it.
        play(R"([{"send": 13036, "fields": {"key": 3, "value": 2}},
                 {"send": 13036, "fields": {"key": 2, "value": 4}}])");
        EXPECT_FALSE(tower.getViewIsOpen()) << "tower and floor need an open window";

        play(R"([{"send": 13036, "fields": {"key": 1, "value": 0}}])");
        ASSERT_TRUE(tower.getViewIsOpen());
        EXPECT_EQ(tower.getView().index, 1);
        play(R"([{"send": 13036, "fields": {"key": 3, "value": 3}}])");
        EXPECT_EQ(tower.getView().index, 3);
        EXPECT_EQ(tower.getSelectTabId(), 3);
        play(R"([{"send": 13036, "fields": {"key": 3, "value": 9}}])");
        EXPECT_EQ(tower.getView().index, 1) << "a tower the window lacks shows tower 1";
        play(R"([{"send": 13036, "fields": {"key": 4, "value": 0}}])");
        EXPECT_FALSE(tower.getViewIsOpen());
        EXPECT_TRUE(commands().empty()) << "no command answers a command";
        for (const auto& t : toasts())
            EXPECT_NE(t, "你不是队长") << "only the player's own action is refused";
    }
}

// Every player's window outside a dungeon tells the server it closed, in a team or not; the
// team's windows follow that of their leader (a received close is not sent on, see above).
TEST_F(TowerCtrlTest, TheCloseCommandGoesFromEveryOpenWindowOutsideADungeon) {
    struct Case {
        const char* who;
        int team;  // 0 none, 1 leader, 2 member
        bool open;
        bool inDungeon;
        std::vector<std::string> sent;
    };
    // The expected entries are the key and value of a command, so "4 0" is the close command, key
    // 4 with value 0.
    const std::vector<Case> cases = {
        {"alone", 0, true, false, {"4 0"}},
        {"member", 2, true, false, {"4 0"}},
        {"leader, closed window", 1, false, false, {}},
        {"leader in a dungeon", 1, true, true, {}},
        {"leader", 1, true, false, {"4 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // This answer takes the player out of the team the case before may have set up, so that
        // "alone" and a change of role both start from no team.
        play(R"([{"send": 13210, "fields": {"tips": 1, "msg": ""}}])");
        if (c.team) inTeam(c.team == 1);
        enterMap(c.inDungeon ? 5001 : 1001);
        if (c.open) tower.openView();
        // The recorded commands pile up over the cases, so only those added after this count
        // belong to the close below.
        const size_t before = commands().size();
        tower.closeView();
        // The list is read once into a local so that both iterators of the range come from the
        // same vector.
        const auto all = commands();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
                  c.sent);
    }
}

TEST_F(TowerCtrlTest, LookupsAndCaches) {
    // A floor that was never stored reads as 1 in both caches.
    EXPECT_EQ(tower.getCacheFloor(2), 1);
    EXPECT_EQ(tower.getUseFloor(40002), 1);
    // This cache is keyed by the small tower index, the other by the dungeon bid. Floor 6 stored
    // under 1 is therefore not seen under 40001, and floor 3 stored under 40001 below is not seen
    // through getCacheFloor.
    tower.setCacheFloor(1, 6);
    EXPECT_EQ(tower.getCacheFloor(1), 6);
    EXPECT_EQ(tower.getUseFloor(40001), 1) << "the caches have different keys";
    tower.setUseFloor(40001, 3);
    EXPECT_EQ(tower.getCacheFloor(40001), 1);

    // An H followed by digits has its number rounded down to the hundred: 30012 and 30099 both
    // give 30000, and 1234 gives 1200. Another prefix, no digits at all or letters after the H
    // leave the name as it is.
    const std::vector<std::pair<std::string, std::string>> heads = {
        {"H30012", "H30000"}, {"H1234", "H1200"}, {"H30099", "H30000"}, {"M40011", "M40011"},
        {"H", "H"},           {"HxH", "HxH"},     {"30012", "30012"}};
    for (const auto& [in, out] : heads)
        EXPECT_EQ(game::DemonTowerCtrl::comfuseRes(in), out) << in;
    // The link has to give the same result as the direct call, with the name passed and returned
    // as a Value.
    EXPECT_EQ(base::FeatureLinks::call("DemonTowerCtrl.comfuseRes", {Value("H30012")}).toText(),
              "H30000");

    tower.setSelectTabId(3);
    EXPECT_EQ(tower.getTowerName(), "通天塔");
    // The window has towers 1 to 3; for tab 4 the name falls back to 镇妖塔 instead of being empty.
    tower.setSelectTabId(4);
    EXPECT_EQ(tower.getTowerName(), "镇妖塔");
    EXPECT_EQ(game::DemonTowerCtrl::getTowerConfig(40002, 1)["map_bid"].isNumber(), true);
    // Neither a missing tower (40004) nor a floor past the last (10) is an error: the lookup
    // returns nil, which callers can test for.
    EXPECT_TRUE(game::DemonTowerCtrl::getTowerConfig(40004, 1).isNil());
    EXPECT_TRUE(game::DemonTowerCtrl::getTowerConfig(40001, 10).isNil());
}

}  // namespace
