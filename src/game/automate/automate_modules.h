/*
 * Declares the function that supplies the module entries for hunting.
 */
#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

std::vector<base::ModuleEntry> automateModules();

}  // namespace game
