#pragma once

namespace config {

// Catalogue module 104: heroes.
void cmd_resolve_104();

}  // namespace config
