#pragma once

namespace config {

// Catalogue module 173: team match.
void cmd_resolve_173();

}  // namespace config
