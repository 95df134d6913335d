#include "game/backpack/backpack_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/backpack/back_pack_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> backpackModules() {
    return {{"game/backpack/back_pack_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(BackPackCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
