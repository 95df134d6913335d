#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The forge's modules for the boot.
std::vector<base::ModuleEntry> equipforgeModules();

}  // namespace game
