#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The recharge controller's boot entry.
std::vector<base::ModuleEntry> chongzhiModules();

}  // namespace game
