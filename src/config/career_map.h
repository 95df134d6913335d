#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace config {

// Design maps keyed by career code (next items, career-bound rewards and costs, grade
// attributes) are read with the reader's whole career code first, then with its decimal
// prefixes from the longest down: career 123 tries 123, 12, then 1. The first key present wins.
//
// The key that answers for `career`, or nothing when no key does (also for a map that is not a
// table). Only positive codes have prefixes; any other code is tried whole.
std::optional<int64_t> careerMapKey(const engine::Value& map, int64_t career);

// The entry at careerMapKey, or nil.
engine::Value careerMapEntry(const engine::Value& map, int64_t career);

}  // namespace config
