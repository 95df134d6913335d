/*
 * Describes the balloon quiz as a single module entry, a name paired with a loader. When run, the
 * loader publishes a table of constants as a global and then registers the controller.
 */
#include "game/actionanswer/actionanswer_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/actionanswer/action_answer_const.h"
#include "game/actionanswer/action_answer_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> actionanswerModules() {
    return {{"game/actionanswer/action_answer_ctrl", [] {
                 // Read by name by the activity hub's scene step.
                 engine::Value consts = engine::Value::table();
                 // Lookups by name see just the keys set on this table, so another constant needs
                 // its own set call here.
                 consts.set("SceneType", engine::Value(ActionAnswerConst::SceneType));
                 consts.set("GET_ACTIONANSWER_RESULT",
                            engine::Value(ActionAnswerConst::GET_ACTIONANSWER_RESULT));
                 base::LazyLoader::getInstance().defineGlobal("ActionAnswerConst", consts);
                 KESTRAVA_REGISTER_CONTROLLER(ActionAnswerCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
