#pragma once

namespace config {

// Catalogue module 118: lines.
void cmd_resolve_118();

}  // namespace config
