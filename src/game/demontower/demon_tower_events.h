#pragma once

// The demon tower's events. CREATE_TEAM_SUCCESSED and CHECK_MONLIST_NIL, which the team service
// and the patrol fire, stand in the dungeon's table.
#include "game/dungeon/dungeon_events.h"
#include "game/form/form_events.h"

namespace game::DemonTowerEvent {

// (13034 record): a tower's pass list arrived.
inline constexpr const char* PASS_LIST_BACK = "DemonTowerEvent.PASS_LIST_BACK";
// (13035 record): the best teams of a floor arrived.
inline constexpr const char* RANK_THREE_BACK = "DemonTowerEvent.RANK_THREE_BACK";
// A first-pass reward was claimed (no arguments).
inline constexpr const char* REWARD_SUCCESSED = "DemonTowerEvent.REWARD_SUCCESSED";
// (kilobytes): the size of the selected floor's replay.
inline constexpr const char* VEDIO_SIZE_BACK = "DemonTowerEvent.VEDIO_SIZE_BACK";
// OPEN_MAIN_VIEW and CLOSE_MAIN_VIEW, which the dungeon's screens fire too, stand in the
// dungeon's table.

}  // namespace game::DemonTowerEvent

// TeamEvent, the join and leave that the tower line-ups bind, is the team service's
// (game/team/team_events.h); FormEvent is the formation service's (game/form/form_events.h).

// The main side bar's tab event that the tower window fires (with 2) when it opens.
namespace game::SideBarEvents {
inline constexpr const char* SELECT_TAB_BTN = "SideBarEvents.SELECT_TAB_BTN";
}  // namespace game::SideBarEvents
