#pragma once

namespace config {

// Catalogue module 195: sworn brothers.
void cmd_resolve_195();

}  // namespace config
