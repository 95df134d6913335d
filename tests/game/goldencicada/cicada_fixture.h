#pragma once

#include <cstdint>
#include <string>

#include "engine/core/node.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"

namespace cicada_testing {

// The golden cicada over the loopback peer: the dungeon client of the dungeon tests at role
// level 105 (zone 1), the shipped DunEscort2 tables, the server clock at kNow, with MAININFO,
// BATTLEVO and OPENCARD traced.
class CicadaTest : public dungeon_testing::DungeonTest {
  protected:
    static constexpr int64_t kNow = 1'000'000;

    void SetUp() override;
    game::GoldenCicadeCtrl& cicada() { return game::GoldenCicadeCtrl::getInstance(); }
    game::GoldenCicadaData& data() { return cicada().getData(); }

    // Frames at 30 a second for that long.
    void advance(double seconds);
    // The ids of every request of that number the peer got (field `id`).
    std::vector<int64_t> ids(uint16_t number);
    static engine::NodePtr findIn(const engine::NodePtr& root, const std::string& name);
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    // A 19810 step: a free card (id 11) and three paid ones (12-14) of `price` ingots, each
    // `rise` more than the one before, closing `left` seconds from now.
    static std::string resultStep(int64_t left, int64_t price = 10, int64_t rise = 0);
};

}  // namespace cicada_testing
