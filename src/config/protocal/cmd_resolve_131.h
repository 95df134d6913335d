#pragma once

namespace config {

// Catalogue module 131: formation pages.
void cmd_resolve_131();

}  // namespace config
