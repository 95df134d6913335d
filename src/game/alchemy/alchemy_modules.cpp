/*
 * Supplies the module list with a single entry whose loader registers AlchemyCrtl as a controller
 * and returns a default Value.
 */
#include "game/alchemy/alchemy_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/alchemy/alchemy_crtl.h"

namespace game {

std::vector<base::ModuleEntry> alchemyModules() {
    return {{"game/alchemy/alchemy_crtl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(AlchemyCrtl);
                 return engine::Value();
             }}};
}

}  // namespace game
