#pragma once

#include <cstdint>
#include <string>

#include "config/config_color.h"

// What the convoy screens share.
namespace game::convoy_view {

inline std::string colour(int64_t index) {
    return config::ConfigColor::tranformC3bTostr(index);
}

}  // namespace game::convoy_view
