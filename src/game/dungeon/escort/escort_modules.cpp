/*
 * Lists the escort feature's one module entry, whose loader registers EscortCtrl when it runs and
 * returns an empty value.
 */
#include "game/dungeon/escort/escort_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/escort/escort_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> escortModules() {
    return {{"game/dungeon/escort/escort_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(EscortCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
