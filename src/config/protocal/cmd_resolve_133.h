#pragma once

namespace config {

// Catalogue module 133: friends and personal spaces.
void cmd_resolve_133();

}  // namespace config
