#pragma once

namespace config {

// Catalogue module 157: artifacts.
void cmd_resolve_157();

}  // namespace config
