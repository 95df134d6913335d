/*
 * Gives the module loader one entry whose callback registers GangDungCtrl and then the window
 * makers its openers rely on, and returns an empty value.
 */
#include "game/dungeon/gang/gang_dung_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/gang/gang_dung_ctrl.h"
#include "game/dungeon/gang/view/gang_dung_windows.h"

namespace game {

std::vector<base::ModuleEntry> gangDungModules() {
    return {{"game/dungeon/gang/gang_dung_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(GangDungCtrl);
                 registerGangDungWindows();
                 return engine::Value();
             }}};
}

}  // namespace game
