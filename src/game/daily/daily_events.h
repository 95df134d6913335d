#pragma once

// The events of the daily list. Lists go as Value arrays of the shared records
// (Value::object of DailyEntry, HuoliRow or HuoliStep), so binders see the records themselves.
namespace game::DailyEvent {

// (13786 answer record), after every 13786.
inline constexpr const char* DAILY_INFO_UPDATE = "DailyEvent.DAILY_INFO_UPDATE";
// (activity entries, daily entries): sorted and filtered by weekday, while the window is open.
inline constexpr const char* DAILY_DATA_CHANGE = "DailyEvent.DAILY_DATA_CHANGE";
// (vitality rows by ord), after every 13781.
inline constexpr const char* HOULI_DATA_CHANGE = "DailyEvent.HOULI_DATA_CHANGE";
// (reward steps by threshold), whenever claims or steps change.
inline constexpr const char* HUOLI_STEP_CHANGE = "DailyEvent.HUOLI_STEP_CHANGE";
// (threshold): a step was claimed.
inline constexpr const char* GIFT_DATA_CHANGE = "DailyEvent.GIFT_DATA_CHANGE";
// (button node, entry id): the guided entry is shown.
inline constexpr const char* SHOW_EFFECT_FINISH = "DailyEvent.SHOW_EFFECT_FINISH";

}  // namespace game::DailyEvent

// Events of other owners that the daily list fires or follows.
namespace game::DailyOuterEvent {
inline constexpr const char* GUIDER_DATA_CHANGE = "GuiderConst.DATA_CHANGE";
inline constexpr const char* GUIDER_CLEAR = "GuiderConst.ClearGuideData";
inline constexpr const char* OPEN_DAILY_ICON = "MissionContants.Open_Daily_Icon";
inline constexpr const char* CAN_DOUBLE_NUM = "AutomateEvent.CHANGE_CAN_DOUBLE_NUM";
}  // namespace game::DailyOuterEvent
