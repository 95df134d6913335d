#pragma once

namespace config {

// Catalogue module 186: camps.
void cmd_resolve_186();

}  // namespace config
