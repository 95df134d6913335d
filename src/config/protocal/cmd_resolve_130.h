#pragma once

namespace config {

// Catalogue module 130: dungeons.
void cmd_resolve_130();

}  // namespace config
