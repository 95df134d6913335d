#pragma once

namespace config {

// Catalogue module 194: fate slots.
void cmd_resolve_194();

}  // namespace config
