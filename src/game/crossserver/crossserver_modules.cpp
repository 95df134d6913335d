/*
 * Returns a list with one module entry, whose function registers CrossCtrl as a controller and
 * yields a default Value.
 */
#include "game/crossserver/crossserver_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/crossserver/cross_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> crossserverModules() {
    return {{"game/crossserver/cross_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(CrossCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
