#pragma once

namespace config {

// Catalogue module 175: guild wars.
void cmd_resolve_175();

}  // namespace config
