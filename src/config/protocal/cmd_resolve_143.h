#pragma once

namespace config {

// Catalogue module 143: career.
void cmd_resolve_143();

}  // namespace config
