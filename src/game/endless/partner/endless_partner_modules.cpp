/*
 * Gives the boot a list with one module entry, whose function registers the endless formation
 * controller and returns an empty value.
 */
#include "game/endless/partner/endless_partner_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/endless/partner/endless_form_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> endlessPartnerModules() {
    return {{"game/endless/partner/endless_form_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(EndlessFormCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
