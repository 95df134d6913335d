#pragma once

namespace config {

// Catalogue module 112: partners.
void cmd_resolve_112();

}  // namespace config
