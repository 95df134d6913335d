#pragma once

namespace config {

// Catalogue module 188: peak war, floor dungeons, chief contest, team battle.
void cmd_resolve_188();

}  // namespace config
