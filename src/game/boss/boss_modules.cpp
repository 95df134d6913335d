/*
 * Supplies one module entry whose loader registers the BossCtrl controller and returns an empty
 * value.
 */
#include "game/boss/boss_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/boss/boss_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> bossModules() {
    return {{"game/boss/boss_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(BossCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
