#pragma once

namespace config {

// Catalogue module 174: guild star battle.
void cmd_resolve_174();

}  // namespace config
