#pragma once

#include <cstdint>

#include "game/action/action_const.h"

// The panel types of the opening- and merged-server event pages (the holidays' `panel_type`),
// in one table; docs/data.md lists it. Types fixed elsewhere are taken from there.
namespace game::EventPageTypes {
inline constexpr int64_t GroupBuy = ActionGroupBuyType;                     // 18, shared tab
inline constexpr int64_t LuckDay = ActionLuckDayType;                       // 33, shared tab
inline constexpr int64_t Double = ActionConstants::DoublePanelType;         // 31, shared tab
inline constexpr int64_t ChooseReward = ActionConstants::ChooseRewardType;  // 35
inline constexpr int64_t Anniversary = ActionConstants::AnniversaryType;    // 47
inline constexpr int64_t GuildRank = 21;
inline constexpr int64_t MarrayRank = 22;
inline constexpr int64_t MultiExchange = 23;
inline constexpr int64_t MultiVipGift = 24;
inline constexpr int64_t OnlineReward = 25;
inline constexpr int64_t VipGift = 26;
inline constexpr int64_t Attention = 27;
inline constexpr int64_t Desc = 28;
inline constexpr int64_t JuBaoDz = 29;
inline constexpr int64_t LuckDrop = 36;
// Shared tab whose page has tabs of its own (ActionConstants::isSpeciallyType).
inline constexpr int64_t CashCoupon = ActionConstants::CashCouponType;  // 9
}  // namespace game::EventPageTypes
