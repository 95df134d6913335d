#pragma once

namespace config {

// Catalogue module 207: team tournament.
void cmd_resolve_207();

}  // namespace config
