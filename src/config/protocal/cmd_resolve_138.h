#pragma once

namespace config {

// Catalogue module 138: market.
void cmd_resolve_138();

}  // namespace config
