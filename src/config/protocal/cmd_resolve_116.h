#pragma once

namespace config {

// Catalogue module 116: wings.
void cmd_resolve_116();

}  // namespace config
