#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/dungeon/ui_fixture.h"

namespace holiday_testing {

// The holiday dungeons' client: the dungeon screens' fixture plus monsters 12200 "月兔精" and
// 12201 "桂花仙" in Mon, the dungeons 80010 and 80020 ("中秋寻宝", type 40) in Dungeon, the
// mid-autumn map 5101 (a dungeon map) besides 5001 and 1001, and the team, ranking and rules
// windows recorded.
class HolidayTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override;

    // The requests of a number the peer received so far, decoded.
    std::vector<engine::Value> requests(uint16_t number);
    void wait(double seconds);
};

}  // namespace holiday_testing
