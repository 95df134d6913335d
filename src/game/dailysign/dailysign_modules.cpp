#include "game/dailysign/dailysign_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/fest/fest_gift_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> dailysignModules() {
    return {{"game/dailysign/daily_sign_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(DailySignCtrl);
                 return engine::Value();
             }},
            {"game/dailysign/fest/fest_gift_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(FestGiftCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
