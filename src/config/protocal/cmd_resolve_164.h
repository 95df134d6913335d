#pragma once

namespace config {

// Catalogue module 164: achievements.
void cmd_resolve_164();

}  // namespace config
