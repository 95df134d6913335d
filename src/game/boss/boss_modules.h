/*
 * Declares the function that lists the boss feature's modules for the lazy loader.
 */
#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

std::vector<base::ModuleEntry> bossModules();

}  // namespace game
