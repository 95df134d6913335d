#pragma once

#include <cstdint>

namespace game {

// The devil train's constants: its events, the tab names of its window and of its reward
// preview, the rule texts, the event map and the speech interval of the guards.
namespace DevilTrainConst {

inline constexpr const char* STAGEONE_DATA = "DevilTrainConst.STAGEONE_DATA";
inline constexpr const char* STAGETWO_DATA = "DevilTrainConst.STAGETWO_DATA";
inline constexpr const char* GUARDRANK_DATA = "DevilTrainConst.GUARDRANK_DATA";

namespace TabBarName {
inline constexpr const char* Message = "message";
inline constexpr const char* Qualification = "qualification";
inline constexpr const char* Rank = "rank";
}  // namespace TabBarName

namespace PreViewTabBarName {
inline constexpr const char* Qualification = "qualification";
inline constexpr const char* Guard = "guard";
inline constexpr const char* Rank = "rank";
}  // namespace PreViewTabBarName

inline constexpr const char* tips1 =
    "<div "
    "fontcolor=#ffffff>1.资格赛期间，至少3人组队挑战任意一名守卫，胜利后全队获得挑战赛资格</div>\n"
    "<div fontcolor=#ffffff>2.守卫星级越高，击败后额外奖励越丰厚</div>\n"
    "<div fontcolor=#ffffff>3.每个守卫的上榜队伍数量有限，先到先得</div>";
inline constexpr const char* tips2 =
    "<div fontcolor=#ffffff>1.挑战赛期间，拥有资格的队伍可依次挑战六名天魔</div>\n"
    "<div fontcolor=#ffffff>2.每次挑战有时间限制，超时需重新挑战</div>\n"
    "<div fontcolor=#ffffff>3.击败天魔数量越多，奖励越丰厚</div>";
inline constexpr const char* qualificationTips =
    "<div fontcolor=#ffffff>击败任意守卫即可登上该守卫的资格榜</div>";
// The event map on which the guards and demons stand.
inline constexpr int64_t mapBid = 30010;
// Seconds between two guard taunts.
inline constexpr double bubblt_time = 20;

}  // namespace DevilTrainConst

}  // namespace game
