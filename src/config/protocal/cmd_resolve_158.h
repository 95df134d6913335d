#pragma once

namespace config {

// Catalogue module 158: spirit beast.
void cmd_resolve_158();

}  // namespace config
