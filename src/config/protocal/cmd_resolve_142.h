#pragma once

namespace config {

// Catalogue module 142: missions.
void cmd_resolve_142();

}  // namespace config
