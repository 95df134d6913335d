#pragma once

namespace config {

// Catalogue module 200: battle and replays.
void cmd_resolve_200();

}  // namespace config
