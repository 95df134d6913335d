#pragma once

namespace config {

// Catalogue module 139: recharge.
void cmd_resolve_139();

}  // namespace config
