#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/value.h"
#include "game/dungeon/escort/escort_ctrl.h"
#include "game/dungeon/escort/escort_model.h"
#include "game/endless/endless_fixture.h"

namespace escort_testing {

// The escort dungeon over the loopback peer: the dungeon client of the endless tests (role 7
// of "s1_3"), the shipped escort tables, the hub map 41000 and the floor maps 23500 to 23502
// (dungeon maps), the monster 11502 "牛魔王", the title 15100, and the map view's monsters by
// scene id with their x (`monX`). The links of the services the escort screens use are
// recorded as calls.
class EscortTest : public endless_testing::EndlessTest {
  protected:
    void SetUp() override;

    game::EscortCtrl& escort() { return game::EscortCtrl::getInstance(); }
    game::EscortModel& model() { return game::EscortModel::getInstance(); }

    // A 19803 script step.
    static std::string sideStep(int64_t floor, int64_t hp, int64_t hpMax, int64_t score,
                                int64_t monId = 900, int64_t bossBid = 11502);
    // An escort rank row of the wire; the own role is rid 7 of "s1_3".
    static std::string rankRow(int64_t ord, int64_t rid, const std::string& name, int64_t score,
                               const std::string& srv = "s1_3");
    // Rows 1..n, the own role at `own` (0: absent).
    static std::string rows(int n, int own);
    // Fights through one battle of the battle tests.
    void startFight();
    void endFight();

    std::map<int64_t, int64_t> monX;
};

}  // namespace escort_testing
