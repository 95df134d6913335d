#pragma once

namespace config {

// Catalogue module 117: lottery and lucky wheel.
void cmd_resolve_117();

}  // namespace config
