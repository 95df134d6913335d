/*
 * Lists the trial's one module, whose loader registers EndlessCtrl when it is run and returns an
 * empty value.
 */
#include "game/endless/endless_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/endless/endless_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> endlessModules() {
    return {{"game/endless/endless_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(EndlessCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
