#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/automate/automate_ctrl.h"
#include "game/convoy/convoy_fixture.h"

namespace automate_testing {

// Idle hunting over the loopback peer: the escort client of the escort tests (role 7, level
// 40), the shipped hunting maps (10101 is one) and the map view's hunting calls: the random
// point it gives, the own role's object once `roleShown`, and the marks put on objects.
class AutomateTest : public convoy_testing::ConvoyTest {
  protected:
    void SetUp() override;

    game::AutomateCtrl& automate() { return game::AutomateCtrl::getInstance(); }
    // Enters the hunting map 10101 with the start-on-arrival flag and lets the server switch
    // hunting on.
    void startHunting();

    bool roleShown = false;
    int mainRoleAsks = 0;
    std::vector<std::string> marks;  // "<object> <effect>", "" for a removal
};

}  // namespace automate_testing
