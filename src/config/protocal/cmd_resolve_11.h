#pragma once

namespace config {

// Catalogue module 11: test login.
void cmd_resolve_11();

}  // namespace config
