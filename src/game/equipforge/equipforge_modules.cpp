#include "game/equipforge/equipforge_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/view/equipforge_panel.h"

namespace game {

std::vector<base::ModuleEntry> equipforgeModules() {
    return {{"game/equipforge/equipforge_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(EquipForgeCtrl);
                 return engine::Value();
             }},
            {"game/equipforge/equipforge_calculate",
             [] {
                 EquipForgeCalculate::fillLinks();
                 EquipForgeCalculate::setEquipHooks();
                 return engine::Value();
             }},
            {"game/equipforge/view/equipforge_panel", [] {
                 EquipForgePanel::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
