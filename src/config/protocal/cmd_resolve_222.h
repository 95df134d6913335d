#pragma once

namespace config {

// Catalogue module 222: fog battle.
void cmd_resolve_222();

}  // namespace config
