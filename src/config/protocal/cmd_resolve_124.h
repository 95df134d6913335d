#pragma once

namespace config {

// Catalogue module 124: missions and convoy.
void cmd_resolve_124();

}  // namespace config
