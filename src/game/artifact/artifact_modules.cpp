#include "game/artifact/artifact_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_festival_const.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_model.h"
#include "game/artifact/artifact_ui.h"

namespace game {

std::vector<base::ModuleEntry> artifactModules() {
    return {{"game/artifact/artifact_model",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(ArtifactModel);
                 // The artifact sprint page shows the artifacts' total power.
                 ActionCtrl::self().setSprintFigure(
                     ActionConstants::Bids::hd_95064_shenqi_sprint,
                     [] { return ArtifactModel::getInstance().getTotalPower(); });
                 return engine::Value();
             }},
            {"game/artifact/artifact_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(ArtifactCtrl);
                 return engine::Value();
             }},
            // The page is hosted by the role window, which reaches it through its links.
            {"game/artifact/artifact_ui", [] {
                 ArtifactUI::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
