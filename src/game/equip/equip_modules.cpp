/*
 * Builds the feature's boot list, pairing each module path with a function that registers the
 * controller or fills a page's links when it is run.
 */
#include "game/equip/equip_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"
#include "game/equip/ui/xilian/xilian_skill_tips.h"

namespace game {

// The lambdas capture nothing, so the list can be kept and run after this call has returned.
std::vector<base::ModuleEntry> equipModules() {
    return {{"game/equip/equip_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(EquipCtrl);
                 return engine::Value();
             }},
            {"game/equip/ui/xilian/xilian_skill_tips",
             [] {
                 XilianSkillTips::fillLinks();
                 return engine::Value();
             }},
            {"game/equip/ui/fuse/equip_fuse_compose", [] {
                 EquipFuseCompose::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
