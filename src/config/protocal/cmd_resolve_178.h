#pragma once

namespace config {

// Catalogue module 178: money tree.
void cmd_resolve_178();

}  // namespace config
