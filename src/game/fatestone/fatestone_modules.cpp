/*
 * Lists the feature's two boot entries, each a path paired with a function that returns an empty
 * Value. Building the list does no work itself: the controller is registered and the calculation
 * links are filled only when those functions are run.
 */
#include "game/fatestone/fatestone_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/resolve/fate_stone_resolve_panel.h"
#include "game/fatestone/strength/fate_stone_strength_panel.h"

namespace game {

std::vector<base::ModuleEntry> fatestoneModules() {
    return {{"game/fatestone/fate_stone_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(FateStoneCtrl);
                 return engine::Value();
             }},
            // The rule book has no controller: its links are filled on every boot.
            {"game/fatestone/fate_stone_calculate", [] {
                 FateStoneCalculate::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
