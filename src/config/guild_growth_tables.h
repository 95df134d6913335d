#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The level record of a guild skill type (levels from 0, the unlearned state); nil without one.
engine::Value guildSkillLevel(int64_t type, int64_t lev);
// The raise of the guild skill cap from its current level (0 to 20); nil without one.
engine::Value guildSkillCapRaise(int64_t capLev);
// Whether a raise follows the cap level (key 20 names none: next_lev 0).
bool guildSkillCapCanRise(int64_t capLev);
// A prayer kind (1 to 3) and a sacred-tree level (0 to 5); nil without one.
engine::Value guildPrayer(int64_t kind);
engine::Value guildTreeLevel(int64_t treeLev);
// A constant of the sacred tree by code ("strengthen_cost" ...); nil without it.
engine::Value guildTreeConstant(const char* code);

}  // namespace config
