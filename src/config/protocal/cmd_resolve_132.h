#pragma once

namespace config {

// Catalogue module 132: teams.
void cmd_resolve_132();

}  // namespace config
