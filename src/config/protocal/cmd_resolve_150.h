#pragma once

namespace config {

// Catalogue module 150: item points and element boxes.
void cmd_resolve_150();

}  // namespace config
