#pragma once

namespace config {

// Catalogue module 177: equipment forge.
void cmd_resolve_177();

}  // namespace config
