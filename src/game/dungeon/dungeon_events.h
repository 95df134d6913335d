#pragma once

#include "game/team/team_events.h"

// The dungeon's events on the event bus. The dungeon members of EventId join the game's table
// (game/game_events.h holds DUNGEON_ENTER_DUNG and DUNGEON_EXIT_DUNG).
namespace game {

namespace EventId {
// A victory screen opened (no arguments).
inline constexpr const char* DUNGEON_WIN_EVENT = "EventId.DUNGEON_WIN_EVENT";
// The damage statistics arrived (no arguments; DungeonCtrl::hurt_data holds them).
inline constexpr const char* DUNGEON_BATTLE_HURT = "EventId.DUNGEON_BATTLE_HURT";
// (card position): a reward card was flipped, by the player or a team member.
inline constexpr const char* DUNGEON_SELECT_CARD = "EventId.DUNGEON_SELECT_CARD";
// Per-dungeon counts changed (no arguments).
inline constexpr const char* DUNGEON_UPDATE_TIMES = "EventId.DUNGEON_UPDATE_TIMES";
// The claimed chapter boxes changed or loaded (no arguments; the name is spelled so).
inline constexpr const char* DUNGEON_CHAPERT_BOX = "EventId.DUNGEON_CHAPERT_BOX";
// A chapter's stars changed (no arguments).
inline constexpr const char* DUNGEON_CHAPTER_STAR = "EventId.DUNGEON_CHAPTER_STAR";
// The fire-trial record changed (no arguments).
inline constexpr const char* DUNGEON_ZHENHUO_DATA = "EventId.DUNGEON_ZHENHUO_DATA";
// The open fire, Gao-village and four-door dungeons changed (no arguments; open_list holds them).
inline constexpr const char* DUNGEON_OPEN_LIST = "EventId.DUNGEON_OPEN_LIST";
}  // namespace EventId

// Members of the demon tower's table that the dungeon fires and binds.
namespace DemonTowerEvent {
// CREATE_TEAM_SUCCESSED is the team service's (game/team/team_events.h).
// (true): the patrol found no monster three checks in a row and paused.
inline constexpr const char* CHECK_MONLIST_NIL = "DemonTowerEvent.CHECK_MONLIST_NIL";
// (z-order): a full-screen window (the tower's, a dungeon's main screen) opened;
// CLOSE_MAIN_VIEW: it closed (no arguments).
inline constexpr const char* OPEN_MAIN_VIEW = "DemonTowerEvent.OPEN_MAIN_VIEW";
inline constexpr const char* CLOSE_MAIN_VIEW = "DemonTowerEvent.CLOSE_MAIN_VIEW";
}  // namespace DemonTowerEvent

// The account-change event of the settings (the patrol stops on it).
namespace SetConstants {
inline constexpr const char* CHANGE_USER_ACCOUNT = "SetConstants.CHANGE_USER_ACCOUNT";
}  // namespace SetConstants

}  // namespace game
