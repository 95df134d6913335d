#pragma once

namespace config {

// Catalogue module 220: partner arrival.
void cmd_resolve_220();

}  // namespace config
