#pragma once

namespace config {

// Catalogue module 160: a day state and an item claim.
void cmd_resolve_160();

}  // namespace config
