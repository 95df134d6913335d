#pragma once

// The endless trial's events on the event bus.
namespace game::EndLessConst {

inline constexpr const char* MINE_RECORD = "EndLessConst.MINE_RECORD";
inline constexpr const char* MERGE_RANK = "EndLessConst.MERGE_RANK";
inline constexpr const char* GAIN_STATUS = "EndLessConst.GAIN_STATUS";
inline constexpr const char* HIRE_LIST = "EndLessConst.HIRE_LIST";
inline constexpr const char* INFO_CALL_BACK = "EndLessConst.INFO_CALL_BACK";
inline constexpr const char* UPDATE_POS_ITEMS = "EndLessConst.UPDATE_POS_ITEMS";
inline constexpr const char* SELECTED_TYPE = "EndLessConst.SELECTED_TYPE";
inline constexpr const char* SELECTED_TYPE_UN = "EndLessConst.SELECTED_TYPE_UN";
inline constexpr const char* HELP_CALL_BACK = "EndLessConst.HELP_CALL_BACK";
inline constexpr const char* MY_HIRE_LIST = "EndLessConst.MY_HIRE_LIST";
inline constexpr const char* HERO_POWER_CHANGE = "EndLessConst.HERO_POWER_CHANGE";
inline constexpr const char* CHANGE_FORM_TABBAR = "EndLessConst.CHANGE_FORM_TABBAR";
inline constexpr const char* UPDATE_HERO_LIST = "EndLessConst.UPDATE_HERO_LIST";
inline constexpr const char* UPDATE_TYPE_LIST = "EndLessConst.UPDATE_TYPE_LIST";

}  // namespace game::EndLessConst
