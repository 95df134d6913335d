#pragma once

namespace config {

// Catalogue module 137: life skills, vitality and announcements.
void cmd_resolve_137();

}  // namespace config
