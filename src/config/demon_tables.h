#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/value.h"

namespace config {

// Readers of the demon tables: demons, star-up fragments, skill action power, constants.
class DemonTables {
  public:
    static engine::Value demon(int64_t demonId);  // nil when none
    // Skill ids of a demon at a star level 1..5; nil when either is unknown.
    static engine::Value skillsAt(int64_t demonId, int64_t star);
    // Fragments needed in all to reach `star` (chip_sum); nothing for an unknown level.
    static std::optional<int64_t> chipsToReach(int64_t star);
    // Fragments from star `from` to star `to` (from 0: from nothing).
    static std::optional<int64_t> chipsBetween(int64_t from, int64_t to);
    // DemonActionPower of a skill at level 1..5.
    static std::optional<int64_t> actionPower(int64_t skillId, int64_t level);
};

}  // namespace config
