#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/endless_model.h"

namespace endless_testing {

// The trial over the loopback peer: the dungeon client of the dungeon tests (role 7 of
// "s1_3", level 30, the battle of the battle tests), the trial's dungeons 50500 to 50502 on
// map 5001, the shipped trial tables, the server clock at kNow, and the trial's events traced
// as "MINE_RECORD", "MERGE_RANK friend" and the like.
class EndlessTest : public dungeon_testing::DungeonTest {
  protected:
    static constexpr double kNow = 1'000'000;

    void SetUp() override;
    void TearDown() override;

    game::EndlessCtrl& endless() { return game::EndlessCtrl::getInstance(); }
    game::EndlessModel& model() { return game::EndlessModel::getInstance(); }

    // The requests of a number the peer received, decoded by their client class.
    std::vector<engine::Value> requests(uint16_t number);
    // The first live node under the running scene whose name is `name` (or, with byText, whose
    // own text holds it).
    static engine::NodePtr find(const std::string& name, bool byText = false);
    static engine::NodePtr findIn(const engine::NodePtr& root, const std::string& name);
    // The text of a label or rich label under the root, "<none>" without one.
    static std::string textOf(const engine::NodePtr& root, const std::string& name);
    static std::string screen();

    // A 13074 script step.
    static std::string recordStep(int64_t startType, int64_t type, int64_t wave, int64_t rank,
                                  int64_t coin, int64_t goodsIndex, int64_t goodsFlag,
                                  const std::string& partners = "[]");
    // A rank row of the wire.
    static std::string rankRow(int64_t rank, int64_t rid, const std::string& name, int64_t type,
                               int64_t wave, const std::string& srv = "s1_3");

    // An item row of the design data (ItemData) with a name and a quality.
    static void itemRow(int64_t bid, const std::string& name, int64_t quality);
    // Steps the clock frame by frame (at 30 frames a second) for that long.
    void advance(double seconds);

    std::vector<std::string> events;
};

}  // namespace endless_testing
