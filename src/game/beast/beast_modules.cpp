/*
 * Lists the loaders of the spirit beast's model, controller and view under their module paths. The
 * first two register their singletons, and the view's loader fills its links. The model's loader
 * also hands the sprint page a callback, so the stage is read from the model on each call and not
 * fixed at load.
 */
#include "game/beast/beast_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view.h"

namespace game {

std::vector<base::ModuleEntry> beastModules() {
    return {{"game/beast/beast_model",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BeastModel);
                 // The spirit-beast sprint page shows the own stage.
                 ActionCtrl::self().setSprintFigure(
                     ActionConstants::Bids::hd_95062_lingshou_sprint,
                     [] { return BeastModel::getInstance().getCurState(); });
                 // The loader's work is its side effects, so the value it returns is empty.
                 return engine::Value();
             }},
            {"game/beast/beast_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BeastCtrl);
                 return engine::Value();
             }},
            {"game/beast/view/beast_view", [] {
                 BeastView::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
