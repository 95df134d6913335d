#pragma once

namespace config {

// Catalogue module 185: mission locations and monster requests.
void cmd_resolve_185();

}  // namespace config
