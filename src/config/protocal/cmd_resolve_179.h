#pragma once

namespace config {

// Catalogue module 179: ranked arena.
void cmd_resolve_179();

}  // namespace config
