#pragma once

#include <cstdint>

namespace game {

// The shop type of the cash-coupon shop: the `type` of 13401 and the key of its goods in the
// shop service (ExchangeByType).
inline constexpr int64_t CashShopType = 3;
// The asset code of cash coupons (the role field "cash_coupon").
inline constexpr int64_t kCashCouponCode = 22;

}  // namespace game
