#pragma once

namespace config {

// Catalogue module 198: escort and golden-cicada dungeons.
void cmd_resolve_198();

}  // namespace config
