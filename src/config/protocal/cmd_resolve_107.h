#pragma once

namespace config {

// Catalogue module 107: buildings.
void cmd_resolve_107();

}  // namespace config
