#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The equipment feature's boot entries.
std::vector<base::ModuleEntry> equipModules();

}  // namespace game
