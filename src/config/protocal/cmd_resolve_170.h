#pragma once

namespace config {

// Catalogue module 170: a result and the highest gate.
void cmd_resolve_170();

}  // namespace config
