/*
 * Supplies the module list with one entry, whose callback registers DailyCtrl when run and returns
 * a default-constructed Value.
 */
#include "game/daily/daily_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/daily/daily_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> dailyModules() {
    return {{"game/daily/daily_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DailyCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
