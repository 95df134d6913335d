#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/arena/trophy_arena_ctrl.h"
#include "game/battle/fighter_fixture.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"
#include "support/skeleton_files.h"

namespace arena_testing {

// What a trophy-arena test watches: the arena requests the peer received and the arena events
// fired, in order.
class ArenaWatch {
  public:
    // Binds the arena's events; call after the boot.
    void watchEvents();
    // The numbers of the arena requests received (11300 to 11310), from the first not cleared.
    std::vector<uint16_t> requests(const test_peer::TestPeer& peer) const;
    void clearRequests(const test_peer::TestPeer& peer) { seen_ = peer.received().size(); }
    // A touch at the node's centre.
    static void tap(const engine::Node& node);

    std::vector<std::string> events;

  private:
    size_t seen_ = 0;
};

// Promotion grades 1 to 3 needing 100, 200 and 300 trophies, guardians 30001 to 30003.
engine::Value riseRows();

// The services booted, a client on the peer, the arena's events watched and the grades set.
class ArenaTest : public game_testing::GameServicesTest, public ArenaWatch {
  protected:
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    std::vector<uint16_t> requests() const { return ArenaWatch::requests(peer); }
    void clearRequests() { ArenaWatch::clearRequests(peer); }

    game::TrophyArenaCtrl& ctrl = game::TrophyArenaCtrl::getInstance();
};

// A logged-in client with a battle screen that plays recorded battles (the battle tests'
// fixture), the arena watched as above.
class ArenaFightTest : public battle_testing::BattleScriptTest, public ArenaWatch {
  protected:
    void SetUp() override;
    std::vector<uint16_t> requests() const { return ArenaWatch::requests(peer); }
    void clearRequests() { ArenaWatch::clearRequests(peer); }
    // The recorded battle from its fight data to the exit of the battle screen.
    void fightToTheEnd(bool won = true);

    game::TrophyArenaCtrl& ctrl = game::TrophyArenaCtrl::getInstance();
};

// A PNG header of the given size at `file`: enough for the texture cache to read the size.
using testing_support::writePng;

// An 11300 answer with the trophies and the challenges left.
std::string arenaState(int64_t trophy, int64_t times = 5);

}  // namespace arena_testing
