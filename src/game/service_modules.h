#pragma once

#include <string>
#include <vector>

#include "base/lazy_loader.h"

namespace game {

struct ServiceModule {
    std::string path;  // "game/role/role_ctrl"
    base::ModuleFn define;
};

// The modules of the game services, in load order: each defines its controller's global, so
// the boot's walk sets it up (its handlers, events and feature links).
std::vector<ServiceModule> serviceModules();

}  // namespace game
