#pragma once

#include <cstdint>

namespace config {

// The flower-fruit mountain ("花果山") is open to a role from role_lev of HuaguoMountainStatic;
// without the constant it stays closed.
int64_t huaguoOpenLevel();  // 0 when missing
bool huaguoOpen(int64_t roleLevel);

}  // namespace config
