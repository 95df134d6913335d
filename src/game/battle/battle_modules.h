#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The battle feature's modules for the boot.
std::vector<base::ModuleEntry> battleModules();

}  // namespace game
