#include "game/achieve/achieve_modules.h"

#include "engine/core/value.h"
#include "game/achieve/achieve_ctrl.h"

namespace game {

// The skeleton effect helper is built ahead of the achievement controller: its boot entry
// fills the link, which every boot runs again.
std::vector<base::ModuleEntry> achieveModules() {
    return {{"game/achieve/achieve_ctrl", [] {
                 AchieveCtrl::fillLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
