#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The chat feature's modules for the boot.
std::vector<base::ModuleEntry> chatModules();

}  // namespace game
