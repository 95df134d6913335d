#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The ranked arena's boot entry: its controller and model.
std::vector<base::ModuleEntry> arenaNewModules();

}  // namespace game
