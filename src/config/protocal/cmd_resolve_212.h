#pragma once

namespace config {

// Catalogue module 212: ranking lists.
void cmd_resolve_212();

}  // namespace config
