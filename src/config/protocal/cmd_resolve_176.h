#pragma once

namespace config {

// Catalogue module 176: seven-day card flip.
void cmd_resolve_176();

}  // namespace config
