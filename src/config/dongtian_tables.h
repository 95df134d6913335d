#pragma once

#include <cstdint>

namespace config {

// The cave realm ("洞天福地") is open to a role from role_lev of DongtianStatic; without the
// constant it stays closed.
int64_t dongtianOpenLevel();  // 0 when missing
bool dongtianOpen(int64_t roleLevel);

}  // namespace config
