#pragma once

namespace config {

// Catalogue module 182: a result and the highest gate.
void cmd_resolve_182();

}  // namespace config
