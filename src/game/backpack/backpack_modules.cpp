/*
 * Lists the folder's three boot modules, each a path paired with the function that sets it up:
 * registering the bag controller, defining the source module, or filling the links of the item
 * tips.
 */
#include "game/backpack/backpack_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/source_links.h"
#include "game/backpack/tips/goods_tips.h"

namespace game {

std::vector<base::ModuleEntry> backpackModules() {
    return {{"game/backpack/back_pack_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BackPackCtrl);
                 return engine::Value();
             }},
            {"game/backpack/source_calculate", defineSourceModule},
            {"game/backpack/tips/goods_tips", [] {
                 GoodsTips::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
