#pragma once

namespace config {

// Catalogue module 167: VIP.
void cmd_resolve_167();

}  // namespace config
