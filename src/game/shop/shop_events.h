#pragma once

namespace game::ShopEvent {
// A shop's goods list arrived or was replaced (shop type).
inline constexpr const char* RENDER_EXCHNAGE = "ShopEvent.RENDER_EXCHNAGE";
// One goods of a shop changed (goods id, goods as an ExchangeGoods object, shop type).
inline constexpr const char* UPDATE_EXCHNAGE = "ShopEvent.UPDATE_EXCHNAGE";
}  // namespace game::ShopEvent
