/*
 * Supplies the feature's single module entry, whose function registers GoalCtrl and returns an
 * empty Value.
 */
#include "game/dailygoal/dailygoal_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dailygoal/goal_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> dailygoalModules() {
    return {{"game/dailygoal/goal_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(GoalCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
