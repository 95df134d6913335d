#pragma once

namespace config {

// Catalogue module 147: item draws.
void cmd_resolve_147();

}  // namespace config
