#pragma once

namespace config {

// Catalogue module 146: seven-day login.
void cmd_resolve_146();

}  // namespace config
