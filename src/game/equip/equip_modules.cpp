#include "game/equip/equip_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equip/equip_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> equipModules() {
    return {{"game/equip/equip_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(EquipCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
