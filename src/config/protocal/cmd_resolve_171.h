#pragma once

namespace config {

// Catalogue module 171: daily recharge and registration goals.
void cmd_resolve_171();

}  // namespace config
