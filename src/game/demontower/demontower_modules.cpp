/*
 * Lists one module whose loader registers DemonTowerCtrl as a controller and hands back an empty
 * value, so loading it exports nothing.
 */
#include "game/demontower/demontower_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/demontower/demon_tower_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> demontowerModules() {
    return {{"game/demontower/demon_tower_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DemonTowerCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
