#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The rune tower: heavens of six palaces.

// A palace by heaven and palace number; nil for none.
engine::Value runePalace(int64_t heaven, int64_t palace);
// The heaven's dungeon bid (dung_bid of its palaces); 0 for a heaven without palaces.
int64_t runeHeavenBid(int64_t heaven);
// The heaven after `heaven`; 0 at the top or for an unknown heaven.
int64_t runeNextHeaven(int64_t heaven);
// The palace names of a heaven's dungeon.
std::vector<std::string> runePalaceNames(int64_t dungeonBid);
// A clear condition as shown: its desc with the argument (and, for career_unit, the career's
// name) in place of "%s"; empty for an unknown condition.
std::string runeClearConditionText(const std::string& name, int64_t arg,
                                   const std::string& careerName = {});

}  // namespace config
