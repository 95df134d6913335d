#pragma once

namespace config {

// Catalogue module 141: sign-in and daily must-do.
void cmd_resolve_141();

}  // namespace config
