#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The endless formation's controller for the boot.
std::vector<base::ModuleEntry> endlessPartnerModules();

}  // namespace game
