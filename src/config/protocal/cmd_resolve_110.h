#pragma once

namespace config {

// Catalogue module 110: layered hero challenge.
void cmd_resolve_110();

}  // namespace config
