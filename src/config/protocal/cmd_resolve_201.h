#pragma once

namespace config {

// Catalogue module 201: promotion guide.
void cmd_resolve_201();

}  // namespace config
