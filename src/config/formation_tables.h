#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Formation screens read type 0 (no formation chosen) as type 1.
int64_t shownFormationType(int64_t type);
// The FormationType record of a type, or nil.
engine::Value formationType(int64_t type);
// The shown name (type 0 read as 1); empty for a type without a record.
std::string formationName(int64_t type);
// Type numbers sorted by ascending `order` (ties by type).
std::vector<int64_t> formationTypesInOrder();

// The Formation record of a type at a level, or nil.
engine::Value formationLevel(int64_t type, int64_t level);

struct FormationBonus {
    int64_t position = 0;  // grid position 1 to 9
    engine::Value attrs;   // attribute map; empty when the position gives nothing
};
// The bonuses of a formation level at the type's own positions (formation_pos), in order;
// empty when the type or the level has no record.
std::vector<FormationBonus> formationBonuses(int64_t type, int64_t level);

// Line-up places (RoleNum) and support places (RoleCheerNum) at a role level: the count of the
// highest key not above the level; 0 below the lowest key.
int64_t lineUpPlaces(int64_t roleLevel);
int64_t supportPlaces(int64_t roleLevel);

}  // namespace config
