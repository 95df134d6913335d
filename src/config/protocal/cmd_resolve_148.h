#pragma once

namespace config {

// Catalogue module 148: alchemy furnace.
void cmd_resolve_148();

}  // namespace config
