/*
 * Hands out the folder's single module entry, whose loader registers DevilTrainCtrl as a
 * controller when run and returns an empty Value.
 */
#include "game/deviltrain/deviltrain_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/deviltrain/devil_train_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> deviltrainModules() {
    return {{"game/deviltrain/devil_train_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DevilTrainCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
