#pragma once

namespace config {

// Catalogue module 162: field bosses.
void cmd_resolve_162();

}  // namespace config
