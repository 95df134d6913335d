#pragma once

#include <cstdint>

namespace game {

// The fairy escort's constants and events.
namespace ConvoyConstants {
// The highest fairy quality (orange): the only one a team may escort or ask help for.
inline constexpr int64_t Max_quality = 4;
// The lowest role level for the escort.
inline constexpr int64_t Limit_lev = 30;
// The rules of the escort window: six colour placeholders.
inline constexpr const char* Desc_convoy =
    "1.每天可护送<div fontcolor=%s>3次</div>仙女，仙女品质越高奖励越丰厚；\n"
    "2.每天有<div fontcolor=%s>3次</div>免费刷新仙女品质的机会；\n"
    "3.只有<div fontcolor=%s>橙色</div>仙女才能组队护送，队员同样获得奖励；\n"
    "4.<div fontcolor=%s>18:00-19:00</div>紧急护送期间奖励增加；\n"
    "5.护送途中仙女会邀请队伍<div fontcolor=%s>猜拳</div>，获胜可增加奖励；\n"
    "6.护送途中下线或放弃任务将<div fontcolor=%s>失去</div>本次护送。";
// The rules of the finger-guessing game: {0} and {1} are colours.
inline constexpr const char* Guess_Desc =
    "<div fontcolor={0}>猜拳规则：</div>\n1.护送途中仙女会邀请队伍猜拳；\n"
    "2.每轮有<div fontcolor={1}>10秒</div>出拳时间；\n"
    "3.同时胜利的队员达到要求即可赢得本轮，每赢一轮护送奖励增加。";

inline constexpr const char* GET_CONVOY_DATA = "ConvoyConstants.GET_CONVOY_DATA";
inline constexpr const char* REFRESH_CONVOY_DATA = "ConvoyConstants.REFRESH_CONVOY_DATA";
inline constexpr const char* START_CONVOY_EVT = "ConvoyConstants.START_CONVOY_EVT";
inline constexpr const char* GET_CONVOY_GUESS_DATA = "ConvoyConstants.GET_CONVOY_GUESS_DATA";
inline constexpr const char* CONVOY_GUESS_EVT = "ConvoyConstants.CONVOY_GUESS_EVT";
inline constexpr const char* CONVOY_GUESS_RESULT = "ConvoyConstants.CONVOY_GUESS_RESULT";
}  // namespace ConvoyConstants

// The hands of the guessing game, as the server writes them.
namespace GuessConstants {
inline constexpr int64_t shitou = 1;   // rock
inline constexpr int64_t jiandao = 2;  // scissors
inline constexpr int64_t bu = 3;       // paper
}  // namespace GuessConstants

// The mission service's side-bar events the escort follows.
namespace SideBarEvents {
// (kind, mission record): kind 0 an update, -1 a removal.
inline constexpr const char* UPDATE_MISSION = "SideBarEvents.UPDATE_MISSION";
// (list of mission records).
inline constexpr const char* ALL_MISSION = "SideBarEvents.ALL_MISSION";
inline constexpr const char* SET_SB_SHOW_EVENT = "SideBarEvents.SET_SB_SHOW_EVENT";
}  // namespace SideBarEvents

namespace MissionContants {
// (mission bid): the mission service gives the mission up.
inline constexpr const char* GIVE_UP_MISSION = "MissionContants.GIVE_UP_MISSION";
}  // namespace MissionContants

}  // namespace game
