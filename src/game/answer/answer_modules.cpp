/*
 * Offers AnswerCtrl's registration as a module entry; the controller is registered when the
 * entry's function runs, not when the list is built.
 */
#include "game/answer/answer_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/answer/answer_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> answerModules() {
    return {{"game/answer/answer_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AnswerCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
