/*
 * Returns a single module entry whose callback registers ActivityCtrl when it is run and gives
 * back an empty value.
 */
#include "game/activity/activity_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/activity/activity_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> activityModules() {
    return {{"game/activity/activity_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ActivityCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
