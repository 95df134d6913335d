#include "game/battle/battle_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/battle/battle.h"
#include "game/battle/battle_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> battleModules() {
    return {{"game/battle/battle_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(BattleCtrl);
                 KESTRAVA_REGISTER_CONTROLLER(Battle);
                 return engine::Value();
             }}};
}

}  // namespace game
