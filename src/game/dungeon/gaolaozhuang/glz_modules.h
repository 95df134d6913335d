#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The Gao village lobby's boot entries (the dungeon controller opens the lobby directly).
std::vector<base::ModuleEntry> glzModules();

}  // namespace game
