#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/dungeon/ui_fixture.h"
#include "game/dungeon/zhenhuo/fire_main_ui.h"

namespace fire_testing {

// The dungeon client with the fire-trial screens, and fire dungeons (role level 30):
//   50009 listed without a row, 50001 (level 20), 50002 (level 30, team only, hard 3),
//   50003 (level 38), 50004 (level 45, out of reach); the fire group is 59000.
class FireTest : public dungeon_testing::DungeonUiTest {
  protected:
    void SetUp() override;

    // Opens the lobby (without telling a team) and lets its tabs appear.
    void openLobby(std::optional<int64_t> bid = {});
    std::shared_ptr<game::FireMainUI> lobby() const;
    // The bids of the record requests the peer received since the last call.
    std::vector<int64_t> recordRequests();
    // Makes and taps the tab.
    void tapTab(int64_t index);
};

}  // namespace fire_testing
