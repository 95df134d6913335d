#pragma once

namespace config {

// Catalogue module 217: gold race.
void cmd_resolve_217();

}  // namespace config
