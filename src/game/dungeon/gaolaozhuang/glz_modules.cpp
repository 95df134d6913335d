#include "game/dungeon/gaolaozhuang/glz_modules.h"

namespace game {

std::vector<base::ModuleEntry> glzModules() {
    // The dungeon controller opens the lobby itself: nothing to fill at boot.
    return {};
}

}  // namespace game
