#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The fire-trial screens the dungeon controller opens through its links.
std::vector<base::ModuleEntry> zhenhuoModules();
void fillZhenhuoLinks();

}  // namespace game
