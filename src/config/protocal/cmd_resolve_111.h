#pragma once

namespace config {

// Catalogue module 111: drama.
void cmd_resolve_111();

}  // namespace config
