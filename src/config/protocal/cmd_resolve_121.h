#pragma once

namespace config {

// Catalogue module 121: function opening.
void cmd_resolve_121();

}  // namespace config
