#pragma once

namespace config {

// Catalogue module 159: an id asked and reported.
void cmd_resolve_159();

}  // namespace config
