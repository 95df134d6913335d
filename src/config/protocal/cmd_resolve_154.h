#pragma once

namespace config {

// Catalogue module 154: loop missions.
void cmd_resolve_154();

}  // namespace config
