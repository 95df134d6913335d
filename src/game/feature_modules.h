#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The modules of the game features, in load order, after the services they read: each
// feature's own list (`<feature>Modules()`) joined here for the boot.
std::vector<base::ModuleEntry> featureModules();

}  // namespace game
