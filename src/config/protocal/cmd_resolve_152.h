#pragma once

namespace config {

// Catalogue module 152: missions (first kind).
void cmd_resolve_152();

}  // namespace config
