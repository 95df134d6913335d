#pragma once

namespace config {

// Catalogue module 108: mail.
void cmd_resolve_108();

}  // namespace config
