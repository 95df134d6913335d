#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/battle/battle_view.h"
#include "game/game_services_fixture.h"

namespace battle_testing {

// A value from JSON: objects with decimal keys get integer keys, arrays fill the array part.
engine::Value json(const std::string& text);

// The game booted over the test peer with the own role (rid 7 of "s1_3", career 1) logged in
// at the given level, the battle screen's design rows, and helpers to start a fight, find
// screen nodes by name, touch them and read what was sent and shown.
class BattleScreenTest : public game_testing::GameServicesTest {
  protected:
    // The main scene with its screen layers runs, so the screen's actions and touches work.
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    void login(int64_t level);

    // 20010 with the own fighter (id 1, group 0, skills 101, 102 and 103 unless given) against a
    // monster; `extra` fields are merged into the record.
    void startFight(const std::string& ownSkills = R"([{"bid": 101, "last_use": 0},
        {"bid": 102, "last_use": 0}, {"bid": 103, "last_use": 0}])",
                    const std::string& extra = "{}");
    std::shared_ptr<game::BattleView> view() const { return game::BattleView::current(); }
    // The first live node of that name under the running scene.
    engine::NodePtr find(const std::string& name) const;
    // A node of that name exists and is visible.
    bool shown(const std::string& name) const {
        const auto node = find(name);
        return node && node->isVisible();
    }
    // The first live node whose own text (describe()) holds `part`.
    engine::NodePtr findText(const std::string& part) const;
    // A touch that begins and ends at the node's centre.
    void tapNode(const engine::NodePtr& node);
    engine::Vec2 centreOf(const engine::NodePtr& node) const;
    // The requests of that number the peer received since the last call, in order.
    std::vector<engine::Value> requests(uint16_t number);
    std::vector<std::string> takeToasts();

    std::vector<std::string> toasts;
};

}  // namespace battle_testing
