#pragma once

namespace config {

// Catalogue module 106: skills.
void cmd_resolve_106();

}  // namespace config
