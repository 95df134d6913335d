#pragma once

namespace config {

// Catalogue module 12: packet test.
void cmd_resolve_12();

}  // namespace config
