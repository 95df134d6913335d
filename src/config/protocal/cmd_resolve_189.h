#pragma once

namespace config {

// Catalogue module 189: magic treasures.
void cmd_resolve_189();

}  // namespace config
