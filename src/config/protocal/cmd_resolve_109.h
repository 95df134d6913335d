#pragma once

namespace config {

// Catalogue module 109: miscellaneous services.
void cmd_resolve_109();

}  // namespace config
