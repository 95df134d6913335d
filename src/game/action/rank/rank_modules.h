#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The boot entry of the ranking windows and the opening- and merged-server pages.
std::vector<base::ModuleEntry> rankModules();

}  // namespace game
