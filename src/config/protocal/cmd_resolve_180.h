#pragma once

namespace config {

// Catalogue module 180: guild auction and assorted events.
void cmd_resolve_180();

}  // namespace config
