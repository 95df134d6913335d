#include "game/action/action_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> actionModules() {
    return {{"game/action/action_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ActionCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
