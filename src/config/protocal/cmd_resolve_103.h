#pragma once

namespace config {

// Catalogue module 103: role data and assets.
void cmd_resolve_103();

}  // namespace config
