#pragma once

namespace config {

// Catalogue module 219: devil train.
void cmd_resolve_219();

}  // namespace config
