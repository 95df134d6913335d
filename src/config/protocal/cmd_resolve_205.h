#pragma once

namespace config {

// Catalogue module 205: friend recall.
void cmd_resolve_205();

}  // namespace config
