#pragma once

namespace config {

// Catalogue module 144: guild divine beast.
void cmd_resolve_144();

}  // namespace config
