#pragma once

namespace config {

// Catalogue module 215: grotto territory.
void cmd_resolve_215();

}  // namespace config
