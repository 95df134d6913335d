#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/dungeon/dungeon_fixture.h"

namespace convoy_testing {

// The escort over the loopback peer: the dungeon client (role 7 of "s1_3", level 40), the
// escort mission 40001 accepted at NPC 301 (map 1001) and committed at NPC 302 (map 1003),
// the route 1001 -> 1002 -> 1003, and the mission service's calls recorded.
class ConvoyTest : public dungeon_testing::DungeonTest {
  protected:
    void SetUp() override;

    game::ConVoyCtrl& convoy() { return game::ConVoyCtrl::getInstance(); }
    // The mission service tells the escort mission runs (kind 0, status 1) or ended (kind -1).
    static void missionUpdate(int64_t kind, int64_t status = 1, int64_t bid = 40001);
    // Steps the clock frame by frame (30 frames a second).
    void advance(double seconds);
    // The requests of a number the peer received, decoded.
    std::vector<engine::Value> requests(uint16_t number);
    // The walks handed to the scene, as "<type> <sceneId> <x>,<y>".
    std::vector<std::string> walkLines() const;
};

}  // namespace convoy_testing
