#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace config {

// A garden constant by code ("time_out" ...); nil without it.
engine::Value gardenConstant(const char* code);
// The value of a garden slot (1 to volume_max); none for a slot without an entry.
std::optional<int64_t> gardenSlotVolume(int64_t slot);
// A manor building's level row (levels from 1); nil for a type or level without a row.
engine::Value manorLevel(int64_t type, int64_t lev);

}  // namespace config
