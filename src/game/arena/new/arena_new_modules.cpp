/*
 * Gives the loader one boot entry whose function registers the arena's controller first and its
 * model second, then returns an empty value.
 */
#include "game/arena/new/arena_new_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/arena/new/arena_ctrl.h"
#include "game/arena/new/arena_model.h"

namespace game {

std::vector<base::ModuleEntry> arenaNewModules() {
    return {{"game/arena/new/arena_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ArenaCtrl);
                 KESTRAVA_REGISTER_CONTROLLER(ArenaModel);
                 return engine::Value();
             }}};
}

}  // namespace game
