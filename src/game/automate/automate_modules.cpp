/*
 * Lists a single module whose loader registers AutomateCtrl when it runs, not when the list is
 * built.
 */
#include "game/automate/automate_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/automate/automate_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> automateModules() {
    return {{"game/automate/automate_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AutomateCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
