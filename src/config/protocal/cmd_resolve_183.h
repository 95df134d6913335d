#pragma once

namespace config {

// Catalogue module 183: marriage and wedding party.
void cmd_resolve_183();

}  // namespace config
