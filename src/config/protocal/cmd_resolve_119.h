#pragma once

namespace config {

// Catalogue module 119: online and level rewards.
void cmd_resolve_119();

}  // namespace config
