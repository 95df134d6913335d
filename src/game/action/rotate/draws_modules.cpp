/*
 * Pairs three module paths with loader functions that register the wheel controllers and return an
 * empty value.
 */
#include "game/action/rotate/draws_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/goldrotate/action_gold_rotate_view.h"
#include "game/action/goldrotate/gold_rotate_ctrl.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> drawsModules() {
    return {{"game/action/integralrotate/integral_rotate_ctrl",
             [] {
                 // Registration sits inside the function, so building the list registers nothing
                 // by itself.
                 KESTRAVA_REGISTER_CONTROLLER(IntegralRotateCtrl);
                 return engine::Value();
             }},
            {"game/action/yearrotate/year_rotate_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(YearRotateCtrl);
                 return engine::Value();
             }},
            {"game/action/goldrotate/gold_rotate_ctrl", [] {
                 // The page's panel types are registered in the same step as the controller, so
                 // neither is there without the other through this entry.
                 KESTRAVA_REGISTER_CONTROLLER(GoldRotateCtrl);
                 // The gold wheel's page of the event window.
                 ActionGoldRotateView::registerPanelTypes();
                 return engine::Value();
             }}};
}

}  // namespace game
