#pragma once

namespace config {

// Catalogue module 221: footprint.
void cmd_resolve_221();

}  // namespace config
