#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The four-door and sworn screens: the links through which the dungeon controller makes,
// feeds and removes them.
std::vector<base::ModuleEntry> fourdoorModules();
void fillFourDoorLinks();

}  // namespace game
