#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The timed-event controller's boot entry.
std::vector<base::ModuleEntry> actionModules();

}  // namespace game
