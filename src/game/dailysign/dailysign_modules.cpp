#include "game/dailysign/dailysign_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> dailysignModules() {
    return {{"game/dailysign/daily_sign_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(DailySignCtrl);
                 // Tutorial checks held back while the discount popup was up may run once it
                 // goes (self(): a reset that takes the popup down sets no controller up again).
                 ActionCtrl::self().setAfterDiscountPanel(
                     [] { DailySignCtrl::self().checkGuideDelay(); });
                 return engine::Value();
             }},
            {"game/dailysign/fest/fest_gift_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(FestGiftCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
