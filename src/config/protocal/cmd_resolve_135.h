#pragma once

namespace config {

// Catalogue module 135: guild.
void cmd_resolve_135();

}  // namespace config
