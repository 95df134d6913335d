#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The modules of the game services, in load order: each defines its controller's global, so
// the boot's walk sets it up (its handlers, events and feature links).
std::vector<base::ModuleEntry> serviceModules();

}  // namespace game
