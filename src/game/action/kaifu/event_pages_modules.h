#pragma once

#include <vector>

#include "base/lazy_loader.h"

namespace game {

// The opening- and merged-server event pages: their makers in the event window's page table.
std::vector<base::ModuleEntry> eventPagesModules();

}  // namespace game
