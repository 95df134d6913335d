#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The eagle gorge screens the dungeon controller and its team panel open through links.
std::vector<base::ModuleEntry> ycjModules();
void fillYcjLinks();

}  // namespace game
