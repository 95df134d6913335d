#pragma once

#include <cstddef>

namespace file_update {

struct UpdateSettings;

// The last two steps of the boot: every controller and manager is made (its one-time set-up
// registers its handlers and bindings), then the client leaves the update scene for the game.
class GameHandOver {
  public:
    // Calls the getInstance of every global that has one, except names holding "Base",
    // "GlobalKeybordEvent" or "GlobalTimeTicket". An error in one set-up is reported and the
    // walk goes on. Gives the number of getInstance calls made.
    static size_t createInstances();
    // The main scene replaces the update scene and the skeleton pool's purge starts; with a
    // game server in the settings the game connection starts, else the client stays on the
    // main scene.
    static void beginGame(const UpdateSettings& settings);
};

}  // namespace file_update
