#pragma once

namespace config {

// Catalogue module 156: first-place records.
void cmd_resolve_156();

}  // namespace config
