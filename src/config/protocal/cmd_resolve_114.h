#pragma once

namespace config {

// Catalogue module 114: immortal-demon battlefield.
void cmd_resolve_114();

}  // namespace config
