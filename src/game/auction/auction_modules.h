#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The guild auction's modules for the boot.
std::vector<base::ModuleEntry> auctionModules();

}  // namespace game
