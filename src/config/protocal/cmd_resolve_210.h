#pragma once

namespace config {

// Catalogue module 210: team boss.
void cmd_resolve_210();

}  // namespace config
