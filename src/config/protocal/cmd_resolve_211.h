#pragma once

namespace config {

// Catalogue module 211: guild defence dungeon.
void cmd_resolve_211();

}  // namespace config
