/*
 * Gives the boot a single module entry whose loader registers AuctionCtrl when it runs and returns
 * an empty Value.
 */
#include "game/auction/auction_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/auction/auction_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> auctionModules() {
    return {{"game/auction/auction_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AuctionCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
