// The scene drop: its record's readings, the landing with its restart, the root's automatic
// stop after landing, and the click it reports to the scene.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event_dispatcher.h"
#include "game/battle/fighter_fixture.h"
#include "game/drop/drop_item.h"
#include "game/drop/drop_vo.h"
#include "game/game_events.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

class DropTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        services::GlobalEvent::getInstance().Bind(
            game::SceneEvent::SCENE_ELEMENT_CLICK,
            [this](const services::EventArgs& a) { clicks.push_back(a.at(0)); });
        drop = game::DropItem::New();
        services::ViewManager::getInstance()
            .getLayerByTag(services::ViewMgrTag::UI_TAG)
            ->addChild(drop->parent_wnd);
        drop->parent_wnd->setPosition(300, 300);
        drop->setVo(vo);
        drop->initView();
        drop->registerEvent();
        drop->setPosition(50, 0);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        drop->DeleteMe();
        BattleScriptTest::TearDown();
    }
    static void tapNode(const engine::Node& node) {
        const engine::Size s = node.getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node.convertToWorldSpace({s.width / 2, s.height / 2}));
    }

    game::DropVo vo{record({{"args", Value::array({Value(1001), Value(7)})},
                            {"x", Value(320)},
                            {"y", Value(240)},
                            {"name", Value("灵石")}})};
    std::shared_ptr<game::DropItem> drop;
    std::vector<Value> clicks;
};

TEST_F(DropTest, TheRecordReadsItsSceneAndPlace) {
    EXPECT_EQ(vo.getSceneId().toInt(), 1001);
    EXPECT_EQ(vo.getToPosition().size(), 2);
    EXPECT_EQ(vo.getPosition().x, 320);
    EXPECT_EQ(vo.getPosition().y, 240);
    EXPECT_EQ(vo.getName(), "灵石");
}

TEST_F(DropTest, LandingFadesFallsAndThenBobsUntilTheRootStops) {
    drop->downToFloor(0.5);
    EXPECT_EQ(drop->root_wnd->getOpacity(), 0);
    EXPECT_EQ(drop->item_container->getPositionY(), 200);
    EXPECT_EQ(drop->item_container->getScale(), 0.6);
    step(0.25);
    drop->downToFloor(0.5);  // a second landing starts again
    EXPECT_EQ(drop->root_wnd->getOpacity(), 0);
    EXPECT_EQ(drop->item_container->getPositionY(), 200);
    EXPECT_EQ(drop->shadow->getScale(), 0);

    step(0.55);
    EXPECT_EQ(drop->root_wnd->getOpacity(), 255);
    EXPECT_NEAR(drop->item_container->getPositionY(), 40, 1);
    EXPECT_EQ(drop->item_container->getScale(), 1);
    EXPECT_TRUE(drop->root_wnd->isTouchEnabled());
    EXPECT_EQ(drop->root_wnd->getNumberOfRunningActions(), 1u) << "the wait for the stop";
    step(1.2);
    EXPECT_NEAR(drop->item_container->getPositionY(), 46, 1) << "bobbing up";
    step(4);
    EXPECT_EQ(drop->root_wnd->getNumberOfRunningActions(), 0u) << "stopped five seconds on";
    EXPECT_GT(drop->item_container->getNumberOfRunningActions(), 0u);
    EXPECT_GT(drop->shadow->getNumberOfRunningActions(), 0u);
}

TEST_F(DropTest, TouchingTheRootAfterLandingStopsOnlyItsOwnActions) {
    drop->downToFloor(0.2);
    step(0.3);
    tapNode(*drop->root_wnd);
    EXPECT_EQ(drop->root_wnd->getNumberOfRunningActions(), 0u);
    EXPECT_GT(drop->item_container->getNumberOfRunningActions(), 0u);
}

TEST_F(DropTest, ATouchOnTheContainerReportsTheDropOnce) {
    drop->setVo(vo);  // set twice: the handler is replaced, not added
    drop->root_wnd->setVisible(false);
    tapNode(*drop->container);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["name"].toText(), "灵石");
}

// The landed drop's root stands over the container: a finger on the container, where the root
// covers it, still selects the drop, and stops the root too.
TEST_F(DropTest, AFingerOnALandedDropSelectsItThroughItsRoot) {
    drop->downToFloor(0.2);
    step(0.3);
    ASSERT_TRUE(drop->root_wnd->isTouchEnabled());
    // A point of the container's right half, which the root (placed 50 to the right) covers.
    engine::EventDispatcher::getInstance().tap(drop->container->convertToWorldSpace({75, 50}));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["name"].toText(), "灵石");
    EXPECT_EQ(drop->root_wnd->getNumberOfRunningActions(), 0u) << "the root heard it too";
}

}  // namespace
