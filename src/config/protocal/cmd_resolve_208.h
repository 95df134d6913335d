#pragma once

namespace config {

// Catalogue module 208: immortal seat.
void cmd_resolve_208();

}  // namespace config
