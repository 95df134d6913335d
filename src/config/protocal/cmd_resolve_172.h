#pragma once

namespace config {

// Catalogue module 172: investment sign-in.
void cmd_resolve_172();

}  // namespace config
