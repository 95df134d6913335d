#pragma once

namespace config {

// Catalogue module 151: value list.
void cmd_resolve_151();

}  // namespace config
