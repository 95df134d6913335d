#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The Gao village lobby the dungeon controller opens through its links.
std::vector<base::ModuleEntry> glzModules();
void fillGlzLinks();

}  // namespace game
