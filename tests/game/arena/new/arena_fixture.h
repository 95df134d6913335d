#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/activity_fixture.h"
#include "game/arena/new/arena_ctrl.h"
#include "game/arena/new/arena_model.h"

namespace ranked_arena_testing {

// The ranked arena after a login over the loopback peer: the main-screen icon "arena" is on
// the bar and the model's first 17901 went out. Events of the model are traced by name.
class RankedArenaTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A 17901 answer with code 1.
    void info(int64_t rank, int64_t rest, int64_t bought, int64_t delay,
              const std::string& rewards = "[]");
    // A 17902 answer: rows of (rank, name).
    void opponents(int64_t own, const std::vector<std::pair<int64_t, std::string>>& rows);
    bool iconDot() { return item("arena") && item("arena")->isShowTishi(); }
    void clearIconDot() { ctrl().setItemRedPoint("arena", false); }

    game::ArenaModel& model() { return game::ArenaModel::getInstance(); }
    game::ArenaCtrl& arena() { return game::ArenaCtrl::getInstance(); }

    std::vector<std::string> events;
};

}  // namespace ranked_arena_testing
