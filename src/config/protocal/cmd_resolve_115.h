#pragma once

namespace config {

// Catalogue module 115: garden.
void cmd_resolve_115();

}  // namespace config
