#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/world_table_support.h"

namespace config {

// The days of a day plan in an edition column (TypeDays) and the levels of a level plan
// (LevDays); empty for a plan without an entry (the login fund, type 2).
std::vector<int64_t> investDays(const std::string& column, int64_t type);
std::vector<int64_t> investLevels(int64_t type);
// The total return a plan advertises in a column (AllFanhuan); empty when the column is missing.
std::vector<AwardCell> investTotal(int64_t type, const std::string& column);

}  // namespace config
