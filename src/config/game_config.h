#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The data-module list and the boot's choice of which modules to load before the game starts.
class GameConfig {
  public:
    // Every data-module path ("config/..."), in the list's order.
    static const std::vector<std::string>& paths();
    // The modules the boot loads at start, in the list's order.
    static const std::vector<std::string>& preloaded();
    // ignore_config: the other modules, left to the first read of one of their tables.
    static const std::unordered_set<std::string>& ignored();
    // The list as the global GameConfig holds it: paths at 1..n.
    static engine::Value toValue();
};

}  // namespace config
