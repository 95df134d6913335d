#pragma once

namespace config {

// Catalogue module 193: guild vote.
void cmd_resolve_193();

}  // namespace config
