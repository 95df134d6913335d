#pragma once

namespace config {

// Catalogue module 216: spirit artifact.
void cmd_resolve_216();

}  // namespace config
