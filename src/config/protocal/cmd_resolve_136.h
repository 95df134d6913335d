#pragma once

namespace config {

// Catalogue module 136: boss board.
void cmd_resolve_136();

}  // namespace config
