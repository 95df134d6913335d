#pragma once

namespace config {

// Catalogue module 209: red packets.
void cmd_resolve_209();

}  // namespace config
