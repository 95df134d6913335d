#pragma once

namespace config {

// Catalogue module 206: sky gifts.
void cmd_resolve_206();

}  // namespace config
