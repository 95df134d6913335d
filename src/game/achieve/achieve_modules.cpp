#include "game/achieve/achieve_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/achieve/achieve_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> achieveModules() {
    return {{"game/achieve/achieve_ctrl", [] {
                 // The effect links need no instance: filled before the controller's set-up.
                 AchieveCtrl::fillLinks();
                 KESTRAVA_REGISTER_CONTROLLER(AchieveCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
