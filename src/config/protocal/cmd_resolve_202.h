#pragma once

namespace config {

// Catalogue module 202: mines.
void cmd_resolve_202();

}  // namespace config
