#pragma once

#include <cstddef>
#include <cstdint>

namespace game::ActionFuBenConst {

// The design type of the mid-autumn dungeon's record.
inline constexpr int64_t ActionFuBenType = 40;
// The map of the dungeon's scene.
inline constexpr int64_t ActionFuBenScene = 5101;
// The dungeon the entry panel shows when opened without one.
inline constexpr int64_t ActionFuBenBid = 80020;
inline constexpr const char* ActionTitleName = "中秋寻宝";
inline constexpr const char* FuBenRuleDesc =
    "1.活动期间，组队进入副本，按顺序在场景中寻找目标并挑战\n"
    "2.击败目标可获得星级，星级越高积分越多\n"
    "3.活动期间，每晚12点按排名结算奖励，奖励通过邮件发放";
inline constexpr const char* RuleDescTitleRes = "actionfuben_rule_title";
inline constexpr const char* DescPanelTitleRes = "actionfuben_title";
inline constexpr int64_t TeamDestinationType = 3;
inline constexpr int64_t TeamActivityType = 10;
inline constexpr const char* UnSelectTabTitleRes = "actionfuben_tab_unselect";
inline constexpr const char* SelectTabTitleRes = "actionfuben_tab_select";
// The local ranking list of the dungeon.
inline constexpr int64_t RankListId = 420;

namespace FloatStarParam {
inline constexpr double delayUpdateTime = 0.5;
inline constexpr double floatNumTime = 0.8;
inline constexpr double floatOffsetY = 40;
inline constexpr double scaleTime1 = 0.2;
inline constexpr double scaleNum = 1.5;
inline constexpr double scaleTime2 = 0.2;
inline constexpr double fadeOutTime = 0.3;
inline constexpr double startPosOffsetX = 0;
inline constexpr double startPosOffsetY = -100;
inline constexpr const char* starRes = "actionfuben_star";
inline constexpr double createTime = 0.1;
inline constexpr double floatTime = 0.6;
// 0: the last star to land shows the cell's stars.
inline constexpr int64_t callBackIndex = 0;
}  // namespace FloatStarParam

}  // namespace game::ActionFuBenConst
