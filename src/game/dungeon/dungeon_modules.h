#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The dungeon feature's modules for the boot.
std::vector<base::ModuleEntry> dungeonModules();

}  // namespace game
