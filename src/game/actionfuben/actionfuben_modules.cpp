/*
 * Yields the folder's module list, whose one entry pairs the controller's path with a function
 * that registers ActionFuBenCtrl when run.
 */
#include "game/actionfuben/actionfuben_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/actionfuben/action_fuben_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> actionfubenModules() {
    return {{"game/actionfuben/action_fuben_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ActionFuBenCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
