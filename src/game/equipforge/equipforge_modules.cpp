/*
 * Lists the forge's two boot modules, the controller and then the calculations, each pairing a
 * name with a function that does its set-up when called and returns an empty value.
 */
#include "game/equipforge/equipforge_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> equipforgeModules() {
    return {{"game/equipforge/equipforge_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(EquipForgeCtrl);
                 return engine::Value();
             }},
            {"game/equipforge/equipforge_calculate", [] {
                 EquipForgeCalculate::fillLinks();
                 EquipForgeCalculate::setEquipHooks();
                 return engine::Value();
             }}};
}

}  // namespace game
