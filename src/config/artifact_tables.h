#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/value.h"

namespace config {

// ---- artifact path: the circle placements of a career (1 to 5), in path order
engine::Value artifactPlacements(int64_t career);

// ---- life skills
// LiveLev: records by type (from 1), then level (from 0).
engine::Value liveLearnRecord(int64_t type, int64_t level);
// The highest level of a type: its records from level 1 (level 0 not counted).
int64_t liveMaxLevel(int64_t type);

enum class LiveSkill { Charm, Tailoring, Forging, Cooking };  // LiveFu, LiveCai, LiveDa, LivePeng
// Tailoring and forging: the leading recipes whose open_lev is at most the skill level.
std::vector<engine::Value> liveOpenRecipes(LiveSkill skill, int64_t level);
// Charm making and cooking: the last recipe whose lev_min to lev_max holds the level; charm
// making reads a level above the last lev_max as that lev_max. Nil when none holds it.
engine::Value liveRecipeAt(LiveSkill skill, int64_t level);
// The lowest making level: lev_min (charm, cooking) or open_lev (tailoring, forging) of the
// first recipe; 0 without recipes.
int64_t liveLowestLevel(LiveSkill skill);
// The product of a charm recipe for a career (its `out` map, read by the career-prefix rule);
// 0 when it has none.
int64_t liveCharmProduct(const engine::Value& recipe, int64_t career);

}  // namespace config
