#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// ---- guild match war
// A setting's val by name (GuildWarStaticData); nil without it.
engine::Value guildWarSetting(const char* name);
// A message text by name (MsgData); empty without it.
std::string guildWarMessage(const char* name);
// The rank band of SingleReward or SpecReward holding a guild's rank; nil without one.
engine::Value guildWarRankReward(const char* table, int64_t rank);
// Whether the weekday of `now` has a war, and whether that war settles the week.
bool guildWarIsWarDay(int64_t now);
bool guildWarSettlesWeek(int64_t now);

// ---- guild league war
// A league group of a kind ("normal") by its id; nil without one.
engine::Value guildUniteWarGroup(int64_t groupId, const char* kind = "normal");
// The group below a group in its kind's list (nil for the bottom group or an unknown id).
engine::Value guildUniteWarGroupBelow(int64_t groupId, const char* kind = "normal");
engine::Value guildUniteWarTask(int64_t taskId);
// The war state (1 to 4) in force at `now`: the last state change of the day's rows that has
// passed; 0 before the first or on a day without a war.
int64_t guildUniteWarState(int64_t now);

}  // namespace config
