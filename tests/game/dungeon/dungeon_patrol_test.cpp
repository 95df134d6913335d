// The automatic patrol and the walking aids, over the scene links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "game/scene/find_type.h"
#include "game/scene/scene_model.h"
#include "game/server_paths.h"
#include "game/story/story_ctrl.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using battle_testing::kFightData;
using dungeon_testing::DungeonTest;
using engine::Value;

// Serves for monsters, elements, NPCs and the role's own position alike, as the scene links hand
// them all out as tables with these fields.
Value mon(int64_t id, int64_t bid, int64_t x, int64_t y = 50) {
    Value m = Value::table();
    m.set("id", id);
    m.set("bid", bid);
    m.set("x", x);
    m.set("y", y);
    return m;
}

// Puts the patrol singleton over the test scene. Two lists are in play: the patrol's own, filled
// by server messages, and scene.monsters, which says who is present now.
class DungeonPatrolTest : public DungeonTest {
  protected:
    void SetUp() override {
        // Must come first: it installs the scene links. They read the monsters at each call, so
        // filling them afterwards is enough.
        DungeonTest::SetUp();
        trace(game::AutoFight::Event::Status);
        trace(game::DemonTowerEvent::CHECK_MONLIST_NIL);
        scene.monsters = {mon(1, 301, 300), mon(2, 101, 100), mon(3, 201, 200)};
    }
    game::AutoFight& patrol = game::AutoFight::getInstance();
    // Starts the patrol and answers its monster request with the scene's monsters.
    void startWith(const char* mons) {
        // The patrol asks for the monsters on starting, and the script expects that request before
        // it answers, so the order cannot be turned round.
        patrol.start();
        play(std::string(R"([{"expect": 10221}, {"send": 10221, "fields": {"mons": )") + mons +
             "}}]");
    }
    std::vector<int64_t> listedBids() const {
        std::vector<int64_t> out;
        // No list and an empty list look the same here; tests that need the difference ask
        // monList() itself.
        for (const auto& m : patrol.monList().value_or(std::vector<game::AutoFight::Monster>{}))
            out.push_back(m.bid);
        return out;
    }
};

// The same three monsters as in the scene, given out of x order so that the sorting shows: 300,
// 100, 200 must become bids 101, 201, 301.
constexpr const char* kThree = R"([{"id": 1, "bid": 301, "x": 300, "y": 50},
    {"id": 2, "bid": 101, "x": 100, "y": 50}, {"id": 3, "bid": 201, "x": 200, "y": 50}])";

TEST_F(DungeonPatrolTest, MonstersAreVisitedByAscendingXAndAnnouncedOnesAfterThem) {
    startWith(kThree);
    EXPECT_EQ(listedBids(), (std::vector<int64_t>{101, 201, 301}));
    ASSERT_EQ(scene.walkedBids(), std::vector<int64_t>{101}) << "one check at once";
    const Value walk = scene.walks[0];
    EXPECT_EQ(walk["type"].toInt(), game::FindType::POINT);
    EXPECT_EQ(walk["pos"]["x"].toInt(), 100);
    EXPECT_EQ(walk["sceneId"].toInt(), game::SceneModel::getInstance().getSceneId());

    // A newcomer goes last; announced again it keeps its place and is not listed twice.
    play(R"([{"send": 10212, "fields": {"id": 9, "bid": 901, "x": 50, "y": 60}},
             {"send": 10212, "fields": {"id": 9, "bid": 901, "x": 55, "y": 60}}])");
    // At x 50 bid 901 would come first if the list were sorted again; it stays last, and the
    // second message only moves its x to 55.
    EXPECT_EQ(listedBids(), (std::vector<int64_t>{101, 201, 301, 901}));
    EXPECT_EQ(patrol.monList()->back().x, 55);

    // The first listed monster gone from the scene: the first present one.
    scene.monsters = {mon(3, 201, 200)};
    // Checks are two seconds apart, so each such step lets exactly one fall due. Bid 101 still
    // heads the list but is gone from the scene, so 201 is the target.
    step(2.01);
    EXPECT_EQ(scene.walkedBids().back(), 201);
    // Checks wait while the hero walks or a story plays.
    scene.running = true;
    step(2.01);
    // The story starts before the hero stops, so there is a reason to hold back at every check.
    game::StoryCtrl::getInstance().setStoryState(true);
    scene.running = false;
    step(2.01);
    // The walks to 101 and 201 are the only ones; both held checks added nothing.
    EXPECT_EQ(scene.walks.size(), 2u);
}

// Announced monsters are kept as a scene's answer is: at most its list's hundred, the ones gone
// from the scene leaving first, and the newest always kept.
TEST_F(DungeonPatrolTest, AnnouncedMonstersAreKeptToAScenesList) {
    scene.monsters = {mon(2, 101, 100)};
    startWith(kThree);
    std::string pushes;
    // 150 newcomers, ids 10 to 159, join the three listed ones and make 153, far over the hundred.
    // None of them is in the scene, so the older ones give way while 101, which is present, keeps
    // the front.
    for (int id = 10; id < 160; ++id)
        pushes += std::string(pushes.empty() ? "" : ", ") + R"({"send": 10212, "fields": {"id": )" +
                  std::to_string(id) + R"(, "bid": 500, "x": 10, "y": 10}})";
    play("[" + pushes + "]");
    ASSERT_TRUE(patrol.monList());
    EXPECT_EQ(patrol.monList()->size(), 100u);
    EXPECT_EQ(patrol.monList()->back().id, 159) << "the newest is kept";
    EXPECT_EQ(patrol.monList()->front().bid, 101) << "the one still in the scene is kept";
}

TEST_F(DungeonPatrolTest, AWonFightRemovesTheFirstListedMonsterAndResumesASecondLater) {
    scene.monsters = {mon(3, 201, 200)};  // 101 is listed first but no longer in the scene
    startWith(kThree);
    ASSERT_EQ(scene.walkedBids(), std::vector<int64_t>{201});
    play(kFightData);
    run(0.2);
    // The patrol counts as paused, not cancelled: its list is kept and is shortened by the win
    // below.
    EXPECT_FALSE(patrol.isRunning()) << "the fight pauses the checks";
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    ASSERT_EQ(exits, std::vector<bool>{true});
    // The hero walked to 201, yet 101 leaves the list, because a win takes the front entry without
    // looking at who was beaten.
    EXPECT_EQ(listedBids(), (std::vector<int64_t>{201, 301}))
        << "the first listed goes, whichever was fought";
    // 0.5 s is within the pause of one second; the 0.6 s after it make 1.1 and bring the next
    // walk.
    step(0.5);
    EXPECT_EQ(scene.walks.size(), 1u);
    step(0.6);
    EXPECT_TRUE(patrol.isRunning());
    EXPECT_EQ(scene.walks.size(), 2u);
}

TEST_F(DungeonPatrolTest, ALostFightATapOrAnAccountChangeCancels) {
    const char* cancels[] = {game::SceneEvent::EXIT_FIGHT, game::SceneEvent::ONTOUCHSCENE_END,
                             game::SetConstants::CHANGE_USER_ACCOUNT};
    auto& bus = services::GlobalEvent::getInstance();
    for (const char* event : cancels) {
        startWith(kThree);
        // Cancelled walks add up over the loop, so each round compares with its own starting
        // count.
        const int walksCancelled = scene.cancels;
        // The fight's end is reached through a whole lost fight, so its result counts too; the
        // other two events are simply fired.
        if (std::string(event) == game::SceneEvent::EXIT_FIGHT) {
            play(server_paths::fightBegins(7, "s1_3"));
            play(server_paths::fightEnds(0));
        } else {
            bus.Fire(event, {Value(false)});
        }
        EXPECT_FALSE(patrol.isAuto()) << event;
        EXPECT_FALSE(patrol.isRunning()) << event;
        EXPECT_FALSE(patrol.monList()) << event;
        EXPECT_EQ(scene.cancels, walksCancelled + 1) << event;
        // The status event carries nil on cancelling, which the recorder writes as "nil".
        EXPECT_EQ(traced(game::AutoFight::Event::Status).back(), "nil") << event;
    }
    // A watched fight's end is not the patrol's own.
    startWith(kThree);
    // Role 9 fights here and the own role only watches, so the loss must not cancel the patrol.
    play(server_paths::fightBegins(9, "s1_3", true));
    play(server_paths::fightEnds(0));
    EXPECT_TRUE(patrol.isAuto());
}

TEST_F(DungeonPatrolTest, ThreeEmptyChecksReportNoMonsterAndStopTheTimer) {
    // An empty first answer: no timer, nothing reported.
    startWith("[]");
    // Far longer than three checks would take, so a running timer would have reported by now.
    step(10);
    EXPECT_FALSE(patrol.isRunning());
    EXPECT_TRUE(traced(game::DemonTowerEvent::CHECK_MONLIST_NIL).empty());

    // The last monster beaten: the checks run on an empty list.
    play(R"([{"send": 10212, "fields": {"id": 3, "bid": 201, "x": 200, "y": 50}}])");
    step(2.01);
    ASSERT_EQ(scene.walkedBids(), std::vector<int64_t>{201});
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    step(1.01);  // resumes with one check: the first empty one
    EXPECT_EQ(patrol.noMonTime(), 1);
    scene.running = true;
    step(2.01);  // skipped, not counted
    scene.running = false;
    step(2.01);
    // Two empty checks so far, at the resume and just now. The one skipped while the hero ran did
    // not count, so the report is still one check away.
    EXPECT_TRUE(traced(game::DemonTowerEvent::CHECK_MONLIST_NIL).empty());
    step(2.01);
    EXPECT_EQ(traced(game::DemonTowerEvent::CHECK_MONLIST_NIL), std::vector<std::string>{"true"});
    EXPECT_FALSE(patrol.isRunning());
    // The count starts over with the report, so a later run needs three empty checks again.
    EXPECT_EQ(patrol.noMonTime(), 0);
    EXPECT_TRUE(patrol.isAuto()) << "the listeners cancel, not the patrol";
}

TEST_F(DungeonPatrolTest, TheWalkingAidsPickTheirTargets) {
    game::RoleVo& role = *game::RoleCtrl::getInstance().getRoleVo();
    scene.elements = {mon(11, 1, 500), mon(12, 2, 500), mon(13, 3, 120)};
    // From x 100 the element at 120 is 20 away and the two at 500 are 400 away, so the nearest and
    // the farthest to the right cannot be confused.
    scene.role = mon(0, 0, 100);
    ctrl.crossScene();
    EXPECT_EQ(scene.walks.back()["id"].toInt(), 11) << "the first of two at the largest x";
    ctrl.findNearElem();
    EXPECT_EQ(scene.walks.back()["id"].toInt(), 13);

    Value npc = mon(0, 4001, 70, 80);
    scene.npcs = {npc};
    // With true the walk happens but the role is not marked as walking by itself; the call without
    // it sets the mark.
    ctrl.moveToNpc(4001, true);
    EXPECT_EQ(scene.walks.back()["type"].toInt(), game::FindType::NPC);
    EXPECT_EQ(scene.walks.back()["npcId"].toInt(), 4001);
    EXPECT_TRUE(role.record()["isAutoWalk"].isNil());
    ctrl.moveToNpc(4001);
    EXPECT_TRUE(role.record()["isAutoWalk"].toBool());
    const size_t walks = scene.walks.size();
    // Neither bid is in the scene, so the lookups give nil and no walk may be asked for.
    ctrl.moveToNpc(4999);
    ctrl.moveToMon(999);
    EXPECT_EQ(scene.walks.size(), walks) << "nothing to walk to";
    ctrl.moveToMon(201);
    EXPECT_EQ(scene.walks.back()["pos"]["x"].toInt(), 200);

    scene.monsters.clear();
    ctrl.autoKillMon();
    EXPECT_EQ(lastToast(), "场景已经没有怪物了");
    // The target is still 201 from the last walk, as the call on an empty scene only showed a
    // toast.
    EXPECT_EQ(game::SceneModel::getInstance().findVoTarget["bid"].toInt(), 201)
        << "each walk is stored as the scene's find target";
}

TEST_F(DungeonPatrolTest, AShakeEndsWhereTheNodeStood) {
    auto node = engine::Node::create();
    node->setPosition({40, 60});
    services::ViewManager::getInstance().getLayerByName("ui")->addChild(node);
    ctrl.shakeScreen(node, 1);
    // Just past the first step of 0.015 s, when the node must be off its place.
    step(0.02);
    EXPECT_NE(node->getPosition().x, 40) << "it moves";
    // The whole shake lasts 3 x 8 x 0.015 = 0.36 s, so one second is well past its end. The exact
    // comparison after it needs the node back at its starting point, not merely near it.
    step(1);  // 3 passes of 8 steps of 0.015 s
    EXPECT_EQ(node->getPosition().x, 40);
    EXPECT_EQ(node->getPosition().y, 60);
}

}  // namespace
