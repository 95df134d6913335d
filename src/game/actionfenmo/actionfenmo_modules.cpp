/*
 * Lists this folder's single module, whose entry function registers ActionFenMoCtrl as a
 * controller and returns a nil value.
 */
#include "game/actionfenmo/actionfenmo_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/actionfenmo/action_fenmo_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> actionfenmoModules() {
    return {{"game/actionfenmo/action_fenmo_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ActionFenMoCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
