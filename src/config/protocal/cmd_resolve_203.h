#pragma once

namespace config {

// Catalogue module 203: guild mine contest.
void cmd_resolve_203();

}  // namespace config
