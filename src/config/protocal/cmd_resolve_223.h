#pragma once

namespace config {

// Catalogue module 223: surface magic.
void cmd_resolve_223();

}  // namespace config
