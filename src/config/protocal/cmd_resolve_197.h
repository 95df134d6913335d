#pragma once

namespace config {

// Catalogue module 197: cards.
void cmd_resolve_197();

}  // namespace config
