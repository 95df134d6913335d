#pragma once

namespace config {

// Catalogue module 169: accumulated recharge, online rewards, lottery.
void cmd_resolve_169();

}  // namespace config
