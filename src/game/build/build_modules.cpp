/*
 * Returns one module entry, whose loader registers the life-skill controller and hands back a nil
 * value.
 */
#include "game/build/build_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/build/build_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> buildModules() {
    return {{"game/build/build_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(BuildCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
