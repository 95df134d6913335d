#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The guild-mission reward row of a guild level (1 to 20); nil without one.
engine::Value guildPublicMission(int64_t guildLev);
// The trial-mission row of a level band and a colour grade (1 red .. 5 green); nil without one.
engine::Value guildTrialMission(int64_t lev, int64_t grade);
// A star-rated mission by bid, a guild task by id; nil without one.
engine::Value guildMissionNewCfg(int64_t bid);
engine::Value guildTask(int64_t taskId);
// The guild task value of a position (1 leader .. 8 newcomer); 0 without one.
int64_t guildTaskPositionValue(int64_t position);

}  // namespace config
