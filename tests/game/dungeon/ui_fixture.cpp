/*
 * Finds screen nodes by name under a given root, so that a test can read a label or tap a node
 * without knowing the tree's layout; the two layer getters ask the view manager by tag.
 */
#include "game/dungeon/ui_fixture.h"

#include <gtest/gtest.h>

#include "services/view_manager.h"

namespace dungeon_testing {

std::string DungeonUiTest::textOf(const engine::NodePtr& root, const std::string& name) {
    const auto label = node<base::SizedLabel>(root, name);
    return label ? label->getString() : "<none>";
}

void DungeonUiTest::tapNamed(const engine::NodePtr& root, const std::string& name) {
    const engine::NodePtr n = node(root, name);
    // The assertion leaves this function on a null node, so the tap below never dereferences one.
    ASSERT_TRUE(n) << name;
    tap(n.get());
}

void DungeonUiTest::fightUntilTheResult() {
    play(battle_testing::kFightData);
    run(0.2);
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    ASSERT_TRUE(battle.show_finish_ui);
}

engine::NodePtr DungeonUiTest::uiLayer() {
    return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
}

engine::NodePtr DungeonUiTest::topLayer() {
    return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
}

}  // namespace dungeon_testing
