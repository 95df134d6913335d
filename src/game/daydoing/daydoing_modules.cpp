/*
 * Lists one module entry, whose function registers DayDoingCtrl when it is called and returns an
 * empty Value.
 */
#include "game/daydoing/daydoing_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/daydoing/day_doing_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> daydoingModules() {
    return {{"game/daydoing/day_doing_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DayDoingCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
