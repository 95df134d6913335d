#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The cash-coupon shop's modules for the boot.
std::vector<base::ModuleEntry> cashModules();

}  // namespace game
