#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The side bars' team list and member row (no controller: their links are filled here).
std::vector<base::ModuleEntry> teamWidgetModules();

}  // namespace game
