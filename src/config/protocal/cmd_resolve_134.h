#pragma once

namespace config {

// Catalogue module 134: cash-coupon shop.
void cmd_resolve_134();

}  // namespace config
