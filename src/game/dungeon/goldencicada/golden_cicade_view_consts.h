#pragma once

#include <cstdint>

// What the golden cicada panels share.
namespace game::cicada_view {

inline constexpr int64_t kExtraTicks = 5;

}  // namespace game::cicada_view
