#pragma once

namespace config {

// Catalogue module 140: formations.
void cmd_resolve_140();

}  // namespace config
