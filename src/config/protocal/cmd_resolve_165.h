#pragma once

namespace config {

// Catalogue module 165: investment plans.
void cmd_resolve_165();

}  // namespace config
