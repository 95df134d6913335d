#pragma once

namespace config {

// Catalogue module 190: boxes.
void cmd_resolve_190();

}  // namespace config
