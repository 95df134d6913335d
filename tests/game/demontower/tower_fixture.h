#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/dungeon/vip_fixture.h"

namespace tower_testing {

// The dungeon fixture (with its screen search) and the tower's rows: the three towers in Dungeon
// (40001 "镇妖塔", 40002 "玲珑塔", 40003 "通天塔"), bosses 18201.. in Mon with their line-ups,
// items of the shipped floors, and map 21000 (the first floor's map, a dungeon map).
class TowerTest : public dungeon_testing::VipTest {
  protected:
    void SetUp() override;

    // The requests of a number the peer received so far, decoded.
    std::vector<engine::Value> requests(uint16_t number);
    // The window commands sent (13036) as "key value".
    std::vector<std::string> commands();
    // A team of the own role (7) and role 8; `leader` leads it.
    void inTeam(bool leader) { teamLedBy(leader ? 7 : 8); }

    game::DemonTowerCtrl& tower = game::DemonTowerCtrl::getInstance();
};

}  // namespace tower_testing
