// The scene judge: the in-dungeon buttons on every scene change, the patrol of the newcomer
// dungeons and what leaving a dungeon closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "engine/core/director.h"
#include "engine/core/screen_dump.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/mission/mission_ctrl.h"
#include "game/scene/scene_model.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

// Moves the player between maps and checks what the scene judge does on each arrival: which
// buttons it shows, when the patrol starts and which screens it closes. A dungeon's bid must be
// set before the map change, because the buttons are chosen during it. Map 1001 serves as the
// field outside the dungeons, so entering it counts as leaving. Many checks depend on shared
// singletons, the dungeon manager and the patrol, whose state carries over from one step of a test
// to the next.
class DungeonSceneJudgeTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Traced before any map change, so that the cancel raised during the first arrival is
        // recorded too.
        trace(game::AutoFight::Event::Status);
    }
    game::DungeonMgr& mgr() { return game::DungeonMgr::getInstance(); }
    // Which buttons stand: leave, patrol, gold race, killing game.
    std::string icons() {
        // Each button has a fixed place, so "EA--" means leave and patrol stand and the other two
        // do not.
        std::string out;
        out += mgr().exitIcon() ? "E" : "-";
        out += mgr().autoIcon() ? "A" : "-";
        out += mgr().specialIcon() ? "G" : "-";
        out += mgr().killingGameIcon() ? "K" : "-";
        return out;
    }
    void enterDungeon(int64_t bid) {
        // Every dungeon here uses map 5001, so the bid is what tells them apart.
        ctrl.setDungBid(bid);
        enterMap(5001);
    }
};

TEST_F(DungeonSceneJudgeTest, TheButtonsFollowTheDungeonType) {
    struct Case {
        int64_t bid;
        const char* icons;
    };
    for (const Case& c : {Case{30001, "E---"}, Case{20001, "EA--"}, Case{10001, "-A--"}}) {
        enterDungeon(c.bid);
        EXPECT_EQ(icons(), c.icons) << c.bid;
        enterMap(1001);
        EXPECT_EQ(icons(), "----") << "leaving removes them all";
    }
}

TEST_F(DungeonSceneJudgeTest, ANewcomerDungeonStartsThePatrolASecondLater) {
    enterDungeon(10001);
    // The two steps bracket the one-second delay: nothing is sent at 0.9 s, and the request is out
    // by 1.1 s.
    step(0.9);
    EXPECT_EQ(sent(10221), 0u);
    step(0.2);
    EXPECT_EQ(sent(10221), 1u);
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto());
    // The leave button made and removed on arrival cancels first (nothing runs yet).
    EXPECT_EQ(traced(game::AutoFight::Event::Status), (std::vector<std::string>{"nil", "true"}));
    EXPECT_TRUE(mgr().isAutoMode()) << "the button follows the status";

    // Leaving within the second prevents the start; the main mission resumes.
    game::AutoFight::getInstance().cancel();
    enterDungeon(10001);
    step(0.5);
    enterMap(1001);
    // This brings the time since arrival to 1.5 s, past the moment the patrol would have started,
    // so the count staying at 1 shows that the start was dropped.
    step(1);
    EXPECT_EQ(sent(10221), 1u);
    EXPECT_EQ(callsOf("MissionCtrl.autoRunMainMission").size(), 1u);
}

TEST_F(DungeonSceneJudgeTest, LeavingADungeonClosesItsScreensAndCancelsThePatrol) {
    enterDungeon(30001);
    play(
        R"([{"send": 13016, "fields": {"bid": 30001, "flag": 0, "min_round": 1, "max_round": 2}}])");
    // The failure screen comes up two seconds after the loss, so it must be waited for before
    // leaving can be seen to close it.
    step(2.1);
    play(R"([{"send": 13027, "fields": {"bid": 30001, "arg": 1}}])");
    ASSERT_TRUE(onScreen("failure_panel"));
    ASSERT_TRUE(onScreen("DungWinUI"));
    // Dungeon 30001 has no patrol button and starts no patrol by itself, so the test starts one.
    game::AutoFight::getInstance().start();
    enterMap(1001);
    EXPECT_FALSE(game::AutoFight::getInstance().isAuto()) << "the leave button's removal cancels";
    EXPECT_EQ(traced(game::AutoFight::Event::Status).back(), "nil");
    EXPECT_FALSE(onScreen("failure_panel"));
    EXPECT_FALSE(onScreen("DungWinUI"));
    // Leaving clears the config but not the bid, so a bid alone does not show that the player is
    // inside a dungeon.
    EXPECT_TRUE(mgr().getDungCfg().isNil());
    EXPECT_EQ(mgr().getDungBid(), 30001) << "the bid is kept";

    // The patrol button's removal alone does not cancel.
    enterDungeon(10001);
    // Long enough for the newcomer dungeon's delayed patrol to start.
    step(1.1);
    ASSERT_TRUE(game::AutoFight::getInstance().isAuto());
    mgr().showAutoIcon(false);
    EXPECT_TRUE(game::AutoFight::getInstance().isAuto());
}

TEST_F(DungeonSceneJudgeTest, EventScenesShowTheirIconsAndDramaLines) {
    Value maps = base::Config::get("Map");
    // Empty entries are enough to make these maps known; the buttons follow from the map id.
    for (int64_t bid : {36000, 35000, 10101})
        maps.set(bid, Value::table());
    Value drama = Value::table();
    drama.set(10101, "流沙河");
    base::Config::set("DrameText", drama);
    const char* banner = game::MissionCtrl::kBannerName;
    enterMap(36000);
    EXPECT_EQ(icons(), "--G-");
    // Going straight from one event scene to the other also shows that the gold race button is
    // taken away.
    enterMap(35000);
    EXPECT_EQ(icons(), "---K");
    EXPECT_EQ(labelOn(banner), "<none>") << "no drama line for the scene";
    enterMap(10101);
    EXPECT_EQ(icons(), "----");
    EXPECT_EQ(labelOn(banner), "流沙河");
    step(game::MissionCtrl::kBannerSeconds + 0.1);
    EXPECT_EQ(labelOn(banner), "<none>") << "the line fades away";
    // The banner belongs to an arrival, so the player has to leave and enter again to see it a
    // second time.
    enterMap(1001);
    enterMap(10101);
    EXPECT_EQ(labelOn(banner), "流沙河") << "on every arrival";
}

TEST_F(DungeonSceneJudgeTest, TheButtonsActByScene) {
    // A member who does not lead may not start the patrol.
    enterDungeon(20001);
    // The role is in a team led by member 8, so the tap gives a toast and no 10221 request.
    teamLedBy(8);
    tap(mgr().autoIcon().get());
    EXPECT_EQ(lastToast(), "组队副本，只有队长才能挂机");
    EXPECT_EQ(sent(10221), 0u);

    // In the guild defence dungeon the leave button asks the guild defence's own question.
    game::SceneModel::getInstance().setGangDungeonScene(5001);
    tap(mgr().exitIcon().get());
    const std::string screen =
        engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
    EXPECT_NE(screen.find("是否要退出帮会守卫战？"), std::string::npos);
    EXPECT_EQ(screen.find("是否要退出队伍？"), std::string::npos) << "not the plain question";
}

}  // namespace
