#pragma once

namespace config {

// Catalogue module 102: scene, map and movement.
void cmd_resolve_102();

}  // namespace config
