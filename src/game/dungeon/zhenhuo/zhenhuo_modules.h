#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The fire-trial screens. The dungeon controller opens and feeds them itself, so the boot has
// nothing to set up for them.
std::vector<base::ModuleEntry> zhenhuoModules();

}  // namespace game
