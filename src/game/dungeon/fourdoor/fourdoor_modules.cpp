/*
 * Supplies an empty module list, so looping over it does nothing.
 */
#include "game/dungeon/fourdoor/fourdoor_modules.h"

namespace game {

std::vector<base::ModuleEntry> fourdoorModules() {
    return {};
}

}  // namespace game
