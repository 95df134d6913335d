#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// A guild position (1 leader .. 8 newcomer) and a guild right (1 .. 29); nil without a row.
engine::Value guildPosition(int64_t position);
engine::Value guildRight(int64_t rightId);
// The right's id by its flag ("call_animal" is 15); 0 for an unknown flag.
int64_t guildRightId(const std::string& flag);
bool guildPositionHasRight(int64_t position, int64_t rightId);
// The title a guild-channel message shows beside its sender: positions 1 to 3 that the table
// has; empty for the others.
std::string guildJobName(int64_t position);
// Whether a role of the sex (0 male, 1 female) may hold the position.
bool guildPositionAllowsSex(int64_t position, int64_t sex);

}  // namespace config
