#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The four-door and sworn screens. The dungeon controller makes, feeds and removes them itself,
// so the boot has nothing to set up for them.
std::vector<base::ModuleEntry> fourdoorModules();

}  // namespace game
