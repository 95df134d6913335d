/*
 * Lists the arena's one module; its controller is registered when the entry's function runs, not
 * when the list is built.
 */
#include "game/arena/arena_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/arena/trophy_arena_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> arenaModules() {
    return {{"game/arena/trophy_arena_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(TrophyArenaCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
