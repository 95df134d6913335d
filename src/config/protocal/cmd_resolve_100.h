#pragma once

namespace config {

// Catalogue module 100: connection and heartbeat.
void cmd_resolve_100();

}  // namespace config
