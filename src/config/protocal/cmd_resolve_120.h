#pragma once

namespace config {

// Catalogue module 120: chapter dungeon.
void cmd_resolve_120();

}  // namespace config
