#pragma once

namespace config {

// Catalogue module 113: trophy arena.
void cmd_resolve_113();

}  // namespace config
