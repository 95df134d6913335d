#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "game/activity/activity_const.h"

namespace game {

// The activity groups whose holiday lists are asked (16601, 16602 `type`).
namespace ActionIDConstants {
inline constexpr int64_t YunYing = ActivityContants::YunYing;  // operations events
inline constexpr int64_t KaiFu = ActivityContants::KaiFu;      // opening-server events
inline constexpr int64_t HeFu = ActivityContants::HeFu;        // merged-server events
inline constexpr int64_t Recruit = ActivityContants::Recruit;  // returning players
}  // namespace ActionIDConstants

// A group by its member name, none for a name that is no group.
inline std::optional<int64_t> actionGroupByName(std::string_view name) {
    if (name == "YunYing") return ActionIDConstants::YunYing;
    if (name == "KaiFu") return ActionIDConstants::KaiFu;
    if (name == "HeFu") return ActionIDConstants::HeFu;
    if (name == "Recruit") return ActionIDConstants::Recruit;
    return std::nullopt;
}

namespace ActionConstants {
// The label of the merged-server icon.
inline constexpr const char* Hefu_name = "合服";
// The pages of the crowd treasure window.
namespace TreasureType {
inline constexpr const char* Record = "Record";
inline constexpr const char* FirstPage = "FirstPage";
}  // namespace TreasureType
}  // namespace ActionConstants

// The page kind of a ranking holiday split out of the opening-server list.
inline constexpr int64_t ActionSplitRankType = 99;

// A ranking holiday and the holiday linked to it (whose goals its page shows beside the
// ranking), with an optional third holiday, the ranking kind (which ranking list its button
// opens), the button's text and the caption of the ranked value. The design leaves the rows
// open: these are authored here, the one table of the ranking holidays (docs/data.md).
struct ActionRankConstant {
    int64_t bid = 0;
    int64_t linkBid = 0;
    int64_t panelType = 0;
    int64_t secLinkBid = 0;  // 0: none
    const char* name = "";
    const char* btn_res = "";
    const char* label = "";
};
// The panel types of the opening- and merged-server pages (the event window's page table).
namespace ActionRankPanelTypes {
inline constexpr int64_t RankView = 60;       // ranking page with tabs of rankings
inline constexpr int64_t NewRankView = 61;    // ranking page with reward tiers
inline constexpr int64_t LoveRankView = 62;   // couple ranking page
inline constexpr int64_t KaiFuExchange = 63;  // opening-server exchange
inline constexpr int64_t LianChong = 64;      // continuous recharge
inline constexpr int64_t ResourceBack = 65;   // resource recovery (grouped)
inline constexpr int64_t RideLuck = 66;       // growth-system luck
}  // namespace ActionRankPanelTypes
inline constexpr ActionRankConstant kActionRankConstants[] = {
    // the opening-server ranking window, one ranking a day
    {6001, 6101, ActionSplitRankType, 0, "lev_rank", "等级排行", "等级"},
    {6002, 6102, ActionSplitRankType, 0, "power_rank", "战力排行", "战力"},
    {6003, 6103, ActionSplitRankType, 0, "partner_rank", "伙伴排行", "伙伴战力"},
    {6004, 6104, ActionSplitRankType, 0, "ride_rank", "坐骑排行", "坐骑战力"},
    {6005, 6105, ActionSplitRankType, 0, "beast_rank", "仙灵排行", "仙灵战力"},
    {6006, 6106, ActionSplitRankType, 6206, "chibang_rank", "翅膀排行", "翅膀战力"},
    {6007, 6107, ActionSplitRankType, 6207, "qianghuaRank", "强化排行", "强化积分"},
    // the merged-server rankings, tabs of one event-window page
    {96001, 96101, ActionRankPanelTypes::RankView, 0, "lev_rank", "等级排行", "等级"},
    {96002, 96102, ActionRankPanelTypes::RankView, 0, "power_rank", "战力排行", "战力"},
    {96003, 96103, ActionRankPanelTypes::RankView, 0, "jinji_rank", "进阶排行", "进阶"},
    // the continuous recharge and its grand reward
    {5030, 5031, ActionRankPanelTypes::LianChong, 0, "", "", ""},
    {95030, 95031, ActionRankPanelTypes::LianChong, 0, "", "", ""},
};
// The ranking record of a bid, none when the bid is no ranking holiday.
inline const ActionRankConstant* actionRankConstants(int64_t bid) {
    for (const ActionRankConstant& r : kActionRankConstants)
        if (r.bid == bid) return &r;
    return nullptr;
}
// The ranking holiday whose linked (second or third) holiday `bid` is, none otherwise.
inline const ActionRankConstant* actionRankReverseLink(int64_t linkBid) {
    for (const ActionRankConstant& r : kActionRankConstants)
        if (r.linkBid == linkBid || (r.secLinkBid != 0 && r.secLinkBid == linkBid)) return &r;
    return nullptr;
}

// Page kinds (panel_type) the event window treats apart.
inline constexpr int64_t ActionGroupBuyType = 18;  // group buy
inline constexpr int64_t ActionLuckDayType = 33;   // luck day
namespace ActionConstants {
inline constexpr int64_t DoublePanelType = 31;  // double rewards
inline constexpr int64_t MultiRewardType = 34;  // multi reward
// The cash-coupon events: one tab, the page's own tabs per event; the prize shop's coupon bar
// opens the event window on it.
inline constexpr int64_t CashCouponType = 9;
// Kinds shown in a window of their own, never as a tab.
inline bool isSplitActionType(int64_t panelType) {
    return panelType == ActionSplitRankType;
}
// Kinds whose holidays share one tab and one page.
inline bool isSpeciallyType(int64_t panelType) {
    return panelType == ActionGroupBuyType || panelType == ActionLuckDayType ||
           panelType == DoublePanelType || panelType == MultiRewardType ||
           panelType == CashCouponType || panelType == ActionRankPanelTypes::ResourceBack ||
           panelType == ActionRankPanelTypes::RankView;
}
// The shared kinds whose page takes every holiday of the kind one by one.
inline bool isCollectedType(int64_t panelType) {
    return panelType == ActionGroupBuyType || panelType == ActionLuckDayType ||
           panelType == DoublePanelType || panelType == MultiRewardType;
}
// Kinds with a fixed meaning.
inline constexpr int64_t EvaluationType = 14;
inline constexpr int64_t ChooseRewardType = 35;
inline constexpr int64_t HalloweenType = 38;
inline constexpr int64_t GoldRotateType = 45;
inline constexpr int64_t AnniversaryType = 47;
}  // namespace ActionConstants

// The ranking event of each opening-server day (day counted from 1).
inline std::optional<int64_t> actionRankOpenTime(int64_t day) {
    constexpr int64_t kBids[] = {6001, 6002, 6003, 6004, 6005, 6006, 6007};
    if (day < 1 || day > static_cast<int64_t>(std::size(kBids))) return std::nullopt;
    return kBids[day - 1];
}

// A goal's status.
namespace ActionGoalStatus {
inline constexpr int64_t NOT_MET = 0;
inline constexpr int64_t CLAIMABLE = 1;
inline constexpr int64_t CLAIMED = 2;
}  // namespace ActionGoalStatus

}  // namespace game
