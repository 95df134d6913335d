/*
 * Supplies the module entry whose loader registers ChiefCtrl when it runs, not when the list is
 * built.
 */
#include "game/chief/chief_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chief/chief_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> chiefModules() {
    return {{"game/chief/chief_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ChiefCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
