#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The experience pool's icon ("经验玉池", word "pourexp") is shown from role_lev of
// ExpPoolStatic; without the constant it is never shown.
bool expPoolIconShown(int64_t roleLevel);
// The pool's record of a role level (max_exp, one_exp), nil beyond the table.
engine::Value expPoolLevel(int64_t roleLevel);
// The portion interval and multiplier of a VIP level (0 included), nil for an unknown level.
engine::Value expPoolVipDelay(int64_t vipLevel);

}  // namespace config
