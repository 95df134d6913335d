#pragma once

namespace config {

// Catalogue module 127: chat.
void cmd_resolve_127();

}  // namespace config
