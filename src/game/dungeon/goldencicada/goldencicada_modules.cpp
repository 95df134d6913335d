/*
 * Lists the module entry whose loader registers GoldenCicadeCtrl as a controller and hands back an
 * empty value, since registering is its whole job.
 */
#include "game/dungeon/goldencicada/goldencicada_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"

namespace game {

std::vector<base::ModuleEntry> goldencicadaModules() {
    return {{"game/dungeon/goldencicada/golden_cicade_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(GoldenCicadeCtrl);
                 return engine::Value();
             }}};
}

}  // namespace game
