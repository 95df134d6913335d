#pragma once

namespace config {

// Catalogue module 184: cross-server progress.
void cmd_resolve_184();

}  // namespace config
