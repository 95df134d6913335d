#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The trophy arena's modules for the boot.
std::vector<base::ModuleEntry> arenaModules();

}  // namespace game
