#pragma once

namespace config {

// Catalogue module 214: fate stones.
void cmd_resolve_214();

}  // namespace config
