#include "game/beast/beast_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/beast/beast_ctrl.h"
#include "game/beast/beast_model.h"
#include "game/beast/view/beast_view.h"

namespace game {

std::vector<base::ModuleEntry> beastModules() {
    return {{"game/beast/beast_model",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(BeastModel);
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
