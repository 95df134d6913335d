#pragma once

namespace config {

// Catalogue module 196: resource recovery.
void cmd_resolve_196();

}  // namespace config
