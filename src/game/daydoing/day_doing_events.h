#pragma once

// The must-do events; each is fired with the decoded answer record as its only argument.
namespace game::DayDoingEvents {

// Every 14103; the record carries is_checkExp = true when it answers an experience refresh.
inline constexpr const char* GetData = "DayDoingCtrl.Events.GetData";
// 14104 with code 1.
inline constexpr const char* ExReward = "DayDoingCtrl.Events.ExReward";
// Every 14105, whatever its code.
inline constexpr const char* LevelUp = "DayDoingCtrl.Events.LevelUp";
// Every 14107.
inline constexpr const char* FindData = "DayDoingCtrl.Events.FindData";
// 14108 with code 1; the record's type is the type of the find-back request.
inline constexpr const char* FindMission = "DayDoingCtrl.Events.FindMission";

}  // namespace game::DayDoingEvents
