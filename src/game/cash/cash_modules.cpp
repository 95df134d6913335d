/*
 * Gives the boot one module entry; running its loader registers the shop's controller and returns
 * an empty value.
 */
#include "game/cash/cash_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/cash/cash_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> cashModules() {
    return {{"game/cash/cash_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(CashCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
