#pragma once

namespace config {

// Catalogue module 126: demons.
void cmd_resolve_126();

}  // namespace config
