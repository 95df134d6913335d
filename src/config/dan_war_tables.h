#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The martial contest tier of a tier score. A tier holds the scores from its lower bound up
// to, not including, its upper one (a shared boundary such as 1050 belongs to the higher
// tier); the top tier also holds its upper bound. Nil outside every range.
engine::Value danTierOfScore(int64_t score);
// The season reward of a grade (1 to 6); nil for grade 0 or an unknown grade.
engine::Value danSeasonAward(int64_t grade);

}  // namespace config
