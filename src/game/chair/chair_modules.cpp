/*
 * Lists the seat's controller as one module entry, whose loader registers it and returns an empty
 * value.
 */
#include "game/chair/chair_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chair/chair_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> chairModules() {
    return {{"game/chair/chair_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ChairCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
