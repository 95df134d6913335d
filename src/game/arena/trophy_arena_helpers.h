#pragma once

#include <cstdint>
#include <string>

#include "base/lazy_loader.h"

// Small readers the trophy arena screens share.
namespace game::trophy_arena_helpers {

inline std::string careerName(int64_t career) {
    return base::Config::get("RoleCareer")[career]["name"].toText("");
}

}  // namespace game::trophy_arena_helpers
