#pragma once

namespace config {

// Catalogue module 145: target missions.
void cmd_resolve_145();

}  // namespace config
