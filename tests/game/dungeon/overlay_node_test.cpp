// The in-dungeon overlay base (battle visibility, map hook, release order) and the patrol
// toggle kept in step with the patrol.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/ui/fb_auto_node.h"
#include "game/dungeon/ui/fb_ui_node.h"
#include "game/dungeon/ui_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"

namespace {

using dungeon_testing::DungeonUiTest;
using engine::Value;
using game::FbUINode;

// Drives overlay nodes and the patrol toggle with replayed server messages, map entries and taps,
// then reads back visibility, hook logs and the patrol's state. The overlay tests run a battle to
// its end and compare what the base did with what a derived class or a late hook saw. The toggle
// tests share the AutoFight singleton with the code under test, so a change on either side has to
// reach the other. In both groups one test removes a node from its parent and repeats the
// stimulus, to show that its bindings went with it.
services::GlobalEvent& bus() {
    return services::GlobalEvent::getInstance();
}

// An overlay that logs its hooks and what its bindings looked like when it was disposed.
class LoggingOverlay : public FbUINode {
  public:
    // The log is kept by reference, so the caller's vector has to outlive the overlay.
    explicit LoggingOverlay(std::vector<std::string>& log) : log(log) {}
    void afterFightChanged() override {
        log.push_back(isVisible() ? "after shown" : "after hidden");
    }
    void onMapChanged() override { log.push_back("map"); }

  protected:
    // isBound records whether the base had registered its bindings before this hook ran. The
    // dispose hook asks the same question, so releasing in the wrong order would log "dispose
    // bound".
    void ctor() override {
        log.push_back(isBound() ? "ctor bound" : "ctor unbound");
        dispose_call_back = [this] {
            this->log.push_back(isBound() ? "dispose bound" : "dispose");
        };
    }

  private:
    std::vector<std::string>& log;
};

// An overlay that takes over the battle reaction.
class SlidingOverlay : public FbUINode {
  public:
    // The base reaction is not called from here, so a battle leaves the visibility alone.
    void onFightChanged() override { ++reactions; }
    int reactions = 0;
};

class OverlayNodeTest : public DungeonUiTest {
  protected:
    // Waits 1.2 seconds after the result, the same wait after which the result screen tests find
    // the finish display over.
    void endFight() {
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        run(1.2);
    }
};

TEST_F(OverlayNodeTest, AnOverlayHidesDuringABattleAndCallsItsHooks) {
    std::vector<std::string> log;
    auto overlay = FbUINode::create<LoggingOverlay>(log);
    uiLayer()->addChild(overlay);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(log, std::vector<std::string>{"ctor bound"}) << "the base part runs first";

    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(overlay->isVisible());
    endFight();
    EXPECT_TRUE(overlay->isVisible());
    enterMap(5001);
    EXPECT_EQ(log, (std::vector<std::string>{"ctor bound", "after hidden", "after shown", "map"}));

    // Leaving the parent is enough to trigger the dispose hook, although the test still holds its
    // pointer.
    overlay->removeFromParent();
    EXPECT_EQ(log.back(), "dispose") << "bindings are dropped before the hook runs";
    EXPECT_EQ(std::count(log.begin(), log.end(), "dispose"), 1);
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    enterMap(5001);
    EXPECT_EQ(log.back(), "dispose") << "a released overlay follows nothing";
}

TEST_F(OverlayNodeTest, OneBuiltDuringABattleStartsHiddenAndABareNodeTakesLateHooks) {
    // The battle is under way before the node exists, so its hidden start has to come from the
    // current state and not from an event.
    play(battle_testing::kFightData);
    run(0.2);
    auto bare = FbUINode::create();
    uiLayer()->addChild(bare);
    EXPECT_FALSE(bare->isVisible());
    int after = 0;
    bare->after_fight_changed = [&after] { ++after; };
    endFight();
    EXPECT_TRUE(bare->isVisible());
    EXPECT_EQ(after, 1) << "a hook set after construction is honoured";

    auto sliding = FbUINode::create<SlidingOverlay>();
    uiLayer()->addChild(sliding);
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_EQ(sliding->reactions, 1);
    EXPECT_TRUE(sliding->isVisible()) << "the replaced reaction keeps it shown";
    play(server_paths::fightEnds(1));
}

class PatrolToggleTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        // The owner's button: its label follows the toggle's state.
        label = base::SizedLabel::create();
        label->setString("自动巡逻");
        toggle = game::FBAutoNode::create(
            [this](bool on) {
                changes.push_back(on);
                label->setString(on ? "取消巡逻" : "自动巡逻");
            },
            [this] { return refuse; });
        toggle->addChild(label);
        toggle->setContentSize(100, 60);
        toggle->setPosition(400, 300);
        toggle->setTouchOpen();
        uiLayer()->addChild(toggle);
        trace(game::AutoFight::Event::Status);
    }
    game::AutoFight& patrol = game::AutoFight::getInstance();
    std::shared_ptr<game::FBAutoNode> toggle;
    std::shared_ptr<base::SizedLabel> label;
    std::vector<bool> changes;
    bool refuse = false;
};

TEST_F(PatrolToggleTest, TapsStartAndCancelThePatrolUnlessRefused) {
    tap(toggle.get());
    EXPECT_TRUE(patrol.isAuto());
    tap(toggle.get());
    EXPECT_FALSE(patrol.isAuto());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // A start is traced as "true" and a cancel as "nil".
    EXPECT_EQ(traced(game::AutoFight::Event::Status), (std::vector<std::string>{"true", "nil"}))
        << "each tap starts or cancels once";

    refuse = true;
    tap(toggle.get());
    EXPECT_FALSE(toggle->getIsAuto());
    EXPECT_FALSE(patrol.isAuto());
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(toggle->getScale(), 1);
}

TEST_F(PatrolToggleTest, FollowsThePatrolStartedElsewhereAndStopsOnNoMonstersOrAMapChange) {
    bus().Fire(game::DemonTowerEvent::CHECK_MONLIST_NIL, {Value(true)});
    EXPECT_TRUE(changes.empty()) << "off stays off";

    patrol.start();
    EXPECT_TRUE(toggle->getIsAuto());
    EXPECT_EQ(label->getString(), "取消巡逻");
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(traced(game::AutoFight::Event::Status).size(), 2u)
        << "the toggle starts the patrol once more, and that start changes nothing";

    patrolRunsOutOfMonsters();
    EXPECT_FALSE(toggle->getIsAuto());
    EXPECT_FALSE(patrol.isAuto());
    EXPECT_EQ(label->getString(), "自动巡逻");

    // This tap starts the patrol again, the third change; the map entry then switches it off, the
    // fourth.
    tap(toggle.get());
    enterMap(5001);
    EXPECT_FALSE(toggle->getIsAuto());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PatrolToggleTest, LeavingTheScreenCancelsThePatrolEvenWhenOff) {
    patrol.start();
    // Events are dropped before the switch-off; otherwise the next start would turn the toggle on
    // again and the removal would not be tested from the off state.
    toggle->registerEvents(false);
    toggle->changeStatus(false);
    patrol.start();
    ASSERT_TRUE(patrol.isAuto());
    toggle->removeFromParent();
    EXPECT_FALSE(patrol.isAuto());
    patrol.start();
    // The two changes are the first start and changeStatus(false); the two later starts add none.
    EXPECT_EQ(changes.size(), 2u) << "a removed toggle follows nothing";
}

}  // namespace
