/*
 * Lists the spirit artifact's one loadable module; its controller is registered when the entry's
 * function runs, not when listed.
 */
#include "game/animaequip/animaequip_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/animaequip/animaequip_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> animaequipModules() {
    return {{"game/animaequip/animaequip_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AnimaEquipCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
