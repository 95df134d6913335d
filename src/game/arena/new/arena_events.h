#pragma once

// The ranked arena's events, fired on GlobalEvent without arguments after the model changed.
namespace game::ArenaEvent {
inline constexpr const char* VIEW_INFO_CHANGE = "ArenaEvent.VIEW_INFO_CHANGE";
inline constexpr const char* FIGHT_LIST_CHANGE = "ArenaEvent.FIGHT_LIST_CHANGE";
inline constexpr const char* REPORT_INFO_CHANGE = "ArenaEvent.REPORT_INFO_CHANGE";
inline constexpr const char* FIGHT_TIMES_CHANGE = "ArenaEvent.FIGHT_TIMES_CHANGE";
inline constexpr const char* FIGHT_CD_CHANGE = "ArenaEvent.FIGHT_CD_CHANGE";
inline constexpr const char* SHOW_TISHI = "ArenaEvent.SHOW_TISHI";
}  // namespace game::ArenaEvent
