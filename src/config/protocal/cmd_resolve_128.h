#pragma once

namespace config {

// Catalogue module 128: shops.
void cmd_resolve_128();

}  // namespace config
