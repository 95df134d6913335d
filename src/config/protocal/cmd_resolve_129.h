#pragma once

namespace config {

// Catalogue module 129: rank lists.
void cmd_resolve_129();

}  // namespace config
