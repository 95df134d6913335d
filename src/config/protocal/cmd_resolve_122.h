#pragma once

namespace config {

// Catalogue module 122: exploration.
void cmd_resolve_122();

}  // namespace config
