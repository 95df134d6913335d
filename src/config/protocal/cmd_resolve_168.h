#pragma once

namespace config {

// Catalogue module 168: typed-argument push.
void cmd_resolve_168();

}  // namespace config
