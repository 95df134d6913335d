/*
 * Supplies the boot with a single dungeon entry, whose loader registers DungeonCtrl and AutoFight
 * as controllers and then DungeonMgr as a manager, and hands back nil.
 */
#include "game/dungeon/dungeon_modules.h"

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_mgr.h"

namespace game {

std::vector<base::ModuleEntry> dungeonModules() {
    return {{"game/dungeon/dungeon_ctrl", [] {
                 KESTRAVA_REGISTER_CONTROLLER(DungeonCtrl);
                 KESTRAVA_REGISTER_CONTROLLER(AutoFight);
                 KESTRAVA_REGISTER_MANAGER(DungeonMgr);
                 return engine::Value();
             }}};
}

}  // namespace game
