#pragma once

namespace config {

// Catalogue module 187: endless formations, hire, board run, boss.
void cmd_resolve_187();

}  // namespace config
