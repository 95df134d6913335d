#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The bag's modules for the boot, one entry per module.
std::vector<base::ModuleEntry> backpackModules();

}  // namespace game
