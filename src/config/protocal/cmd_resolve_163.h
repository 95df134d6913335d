#pragma once

namespace config {

// Catalogue module 163: flowers.
void cmd_resolve_163();

}  // namespace config
