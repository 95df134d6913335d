#pragma once

namespace config {

// Catalogue module 191: halo.
void cmd_resolve_191();

}  // namespace config
