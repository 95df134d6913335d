#pragma once

#include <cstdint>

// The endless trial's events on the GlobalEvent bus, shared by the trial's controller and
// screens and by its formation and hire market.
namespace game::EndLessConst {

// The own record changed (each 13074, and after a purchase of the day's offer). No arguments.
inline constexpr const char* MINE_RECORD = "EndLessConst.MINE_RECORD";
// A ranking slice arrived: "friend" or "merge".
inline constexpr const char* MERGE_RANK = "EndLessConst.MERGE_RANK";
// The hire-commission status changed. No arguments.
inline constexpr const char* GAIN_STATUS = "EndLessConst.GAIN_STATUS";
// The hire market (the whole 18710 answer).
inline constexpr const char* HIRE_LIST = "EndLessConst.HIRE_LIST";
// ---- fired by the trial's formation
inline constexpr const char* INFO_CALL_BACK = "EndLessConst.INFO_CALL_BACK";
inline constexpr const char* UPDATE_POS_ITEMS = "EndLessConst.UPDATE_POS_ITEMS";
// The selected formation kind.
inline constexpr const char* SELECTED_TYPE = "EndLessConst.SELECTED_TYPE";
inline constexpr const char* SELECTED_TYPE_UN = "EndLessConst.SELECTED_TYPE_UN";
inline constexpr const char* HELP_CALL_BACK = "EndLessConst.HELP_CALL_BACK";
inline constexpr const char* MY_HIRE_LIST = "EndLessConst.MY_HIRE_LIST";
// The total power.
inline constexpr const char* HERO_POWER_CHANGE = "EndLessConst.HERO_POWER_CHANGE";
// The formation page's tab name.
inline constexpr const char* CHANGE_FORM_TABBAR = "EndLessConst.CHANGE_FORM_TABBAR";
inline constexpr const char* UPDATE_HERO_LIST = "EndLessConst.UPDATE_HERO_LIST";
inline constexpr const char* UPDATE_TYPE_LIST = "EndLessConst.UPDATE_TYPE_LIST";

}  // namespace game::EndLessConst

namespace game::EndlessMode {

inline constexpr int64_t Normal = 1;
inline constexpr int64_t Hard = 2;
inline constexpr int64_t Hell = 3;

}  // namespace game::EndlessMode

// The partner screen's tab names (the trial's partner window opens on them; "hire" and
// "order" are its own).
namespace game::HERO_EQUIP_OPEN_TYPE {

inline constexpr const char* FORM = "form";
inline constexpr const char* HELP = "help";
inline constexpr const char* MESSAGE = "message";
inline constexpr const char* LINGWU = "lingwu";

}  // namespace game::HERO_EQUIP_OPEN_TYPE
