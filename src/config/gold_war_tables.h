#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The gold-war level group of a role: the first GoldWarGroup row holding the level; group 1
// when none does.
int64_t goldWarGroupOf(int64_t roleLev);
// A round (1 to 10) and its gold: the win reward and the sum of the win rewards up to it.
engine::Value goldWarRound(int64_t round);
int64_t goldWarRoundGold(int64_t round);      // win_reward gold; 0 without the round
int64_t goldWarSumGold(int64_t round);        // sum_gold of the row; 0 without the round
int64_t goldWarSumOfWinnings(int64_t round);  // the win rewards of rounds 1..round added up

// The god league's two icons (activities 52 and 114) follow the activity state only from its
// world level and role level on.
bool godLeagueIconsAllowed(int64_t worldLev, int64_t roleLev);

}  // namespace config
