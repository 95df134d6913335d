#pragma once

namespace config {

// Catalogue module 166: timed events (holidays).
void cmd_resolve_166();

}  // namespace config
