#pragma once

namespace config {

// Catalogue module 155: mount.
void cmd_resolve_155();

}  // namespace config
