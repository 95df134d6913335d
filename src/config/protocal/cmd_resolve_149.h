#pragma once

namespace config {

// Catalogue module 149: titles.
void cmd_resolve_149();

}  // namespace config
