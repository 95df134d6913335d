#pragma once

// The guild defence's events, fired on GlobalEvent. Only the time settings read the argument;
// every other binder redraws from GangDungModel.
namespace game::GangDungEvents {

// 21104: no arguments.
inline constexpr const char* MonsUpdate = "GangDungCtrl.Events.MonsUpdate";
// 21107: the answer.
inline constexpr const char* Missions = "GangDungCtrl.Events.Missions";
// 21112: rank_list; 21202: rank_list and "cross".
inline constexpr const char* RANK = "GangDungCtrl.Events.RANK";
// 21110, 21111: the answer.
inline constexpr const char* SKILL = "GangDungCtrl.Events.SKILL";
// 21105, 21108, 21109: the side record; 21106, 21111: the patch record (list of key and val).
inline constexpr const char* SideBarInfo = "GangDungCtrl.Events.SideBarInfo";
// 21100: the answer.
inline constexpr const char* TimeData = "GangDungCtrl.Events.TimeData";

}  // namespace game::GangDungEvents
