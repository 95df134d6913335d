#pragma once

namespace config {

// Catalogue module 181: ys entries with levels and layers.
void cmd_resolve_181();

}  // namespace config
