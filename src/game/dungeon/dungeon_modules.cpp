#include "game/dungeon/dungeon_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/dungeon_ui_links.h"

namespace game {

std::vector<base::ModuleEntry> dungeonModules() {
    return {{"game/dungeon/dungeon_ctrl",
             [] {
                 KESTRAVA_REGISTER_CONTROLLER(DungeonCtrl);
                 KESTRAVA_REGISTER_CONTROLLER(AutoFight);
                 KESTRAVA_REGISTER_MANAGER(DungeonMgr);
                 return engine::Value();
             }},
            // The dungeon screens: the links through which the controller opens them.
            {"game/dungeon/ui/dungeon_ui_links", [] {
                 fillDungeonUiLinks();
                 return engine::Value();
             }}};
}

}  // namespace game
