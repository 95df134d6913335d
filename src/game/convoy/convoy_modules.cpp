/*
 * Supplies the module table entry for the escort controller; its function registers ConVoyCtrl and
 * returns a default engine value.
 */
#include "game/convoy/convoy_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/convoy/convoy_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> convoyModules() {
    return {{"game/convoy/convoy_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ConVoyCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
