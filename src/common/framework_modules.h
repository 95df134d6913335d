#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace common {

// The modules of the framework core, in load order: each defines the globals of its singletons
// (KESTRAVA_REGISTER_MANAGER), so that the boot's initInstance walk makes every one of them
// before the game begins. The start-up code adds them to the game module list.
std::vector<base::ModuleEntry> frameworkModules();

}  // namespace common
