/*
 * Gives the boot loader one named entry; the controller is registered when the entry's function
 * runs, not when this list is built.
 */
#include "game/chongzhi/chongzhi_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/chongzhi/chongzhi_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> chongzhiModules() {
    return {{"game/chongzhi/chongzhi_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(ChongzhiCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
