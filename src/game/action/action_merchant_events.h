#pragma once

namespace game::ActionConstants {
// The travelling merchant: a new record; goods bought (index); a score box claimed (id).
inline constexpr const char* GET_TRAVELSHOP_INFO = "ActionConstants.GET_TRAVELSHOP_INFO";
inline constexpr const char* BUY_TRAVELSHOP_EVT = "ActionConstants.BUY_TRAVELSHOP_EVT";
inline constexpr const char* GET_SCOREREWARD_SUCC = "ActionConstants.GET_SCOREREWARD_SUCC";
// The partner arrival (each with the answer): progress, a box claimed, the gift pack bought.
inline constexpr const char* GET_PROGRESS_DATA = "ActionConstants.GET_PROGRESS_DATA";
inline constexpr const char* GET_RECEIVE_AWARD = "ActionConstants.GET_RECEIVE_AWARD";
inline constexpr const char* BUY_REWARD_EVT = "ActionConstants.BUY_REWARD_EVT";
}  // namespace game::ActionConstants

// The shop's event (its owner follows it when it lands): a partner's count changed (partner id,
// change).
namespace game::ShopEvent {
inline constexpr const char* SHOP_PARTNER_NUM_CHANGE = "ShopEvent.SHOP_PARTNER_NUM_CHANGE";
}  // namespace game::ShopEvent
