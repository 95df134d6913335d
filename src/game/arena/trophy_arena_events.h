#pragma once

// The trophy arena's events, fired synchronously on the event bus by TrophyArenaCtrl after its
// state is updated. The names are the game's own: the arena window and other features bind
// them as they stand.
namespace game {

namespace TrophyArenaEvent {
// (): the arena or promotion state changed, or the window opened or closed; the controller
// sets the window's tab dots and forms its availability flag on it.
inline constexpr const char* ARENA_HIGHT_LIGHT_EVENT = "ARENA_HIGHT_LIGHT_EVENT";
// (): ask the controller to form its availability flag again.
inline constexpr const char* ARENA_ICON_HIGHT_LIGHT = "ARENA_ICON_HIGHT_LIGHT";
// (): the server offered other opponents (a successful 11305).
inline constexpr const char* ARENA_REFRESH_EVENT = "ARENA_REFRESH_EVENT";
// (the 11304 record {code, num, lev}): promotion progress.
inline constexpr const char* ARENA_UPGRADE_EVENT = "ARENA_UPGRADE_EVENT";
// (the arena state, Value::object(TrophyArenaInfoPtr), whose pk_record now holds the pushed
// reports at its end).
inline constexpr const char* ARENA_ADD_REPORT = "ARENA_ADD_REPORT";
// (): the star-soul box state changed (getBoxData()).
inline constexpr const char* BOX_UPDATE = "ArenaEvent.BOX_UPDATE";
}  // namespace TrophyArenaEvent

}  // namespace game
