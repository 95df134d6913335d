/*
 * Supplies the drop feature's one module entry, a path paired with a loader that registers
 * DropCtrl when run.
 */
#include "game/drop/drop_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/drop/drop_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> dropModules() {
    return {{"game/drop/drop_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DropCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
