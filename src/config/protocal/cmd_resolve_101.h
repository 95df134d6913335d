#pragma once

namespace config {

// Catalogue module 101: login and role creation.
void cmd_resolve_101();

}  // namespace config
