#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The wheels with controllers of their own: the star-light and anniversary wheels and the gold
// wheel.
std::vector<base::ModuleEntry> drawsModules();

}  // namespace game
