/*
 * Returns an empty module list, so it adds no entries.
 */
#include "game/dungeon/zhenhuo/zhenhuo_modules.h"

namespace game {

std::vector<base::ModuleEntry> zhenhuoModules() {
    return {};
}

}  // namespace game
