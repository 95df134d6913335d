#pragma once

namespace config {

// Catalogue module 213: tower, fly-up dungeons, zodiac map.
void cmd_resolve_213();

}  // namespace config
