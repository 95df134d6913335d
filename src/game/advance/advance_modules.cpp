/*
 * Lists the guide's single module entry, whose loader registers the model, then the controller,
 * and returns a default value as its result.
 */
#include "game/advance/advance_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/advance_model.h"

namespace game {

std::vector<base::ModuleEntry> advanceModules() {
    return {{"game/advance/advance_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AdvanceModel);
                 KESTRAVA_REGISTER_CONTROLLER(AdvanceCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
