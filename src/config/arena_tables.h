#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/value.h"

namespace config {

// The rank range {start_index, end_index, cent} of the daily reward: bands of ArenaWorldLev
// from the highest down; the first band not above the world level with a range holding the
// rank decides. Nil when none does (rank 0, a world level below every band).
engine::Value arenaAwardByRank(int64_t rank, int64_t worldLev);
// Gold price of the next extra challenge after `bought` purchases; none at the limit.
std::optional<int64_t> arenaBuyTimesCost(int64_t bought);
// Gold to clear the cooldown: reduce_break_time_cost per started minute; 0 with none running.
int64_t arenaCdTimeCost(int64_t remainingSeconds);
// "22:00": the hour and the zero-padded minutes of rank_reward_time.
std::string arenaRewardTimeText();
// The label of the reward box for a threshold: "第1名" for 1, else "前N名".
std::string arenaBoxLabel(int64_t threshold);
// The first-entry reward offered: the first ArenaRangeAward row (in list order) whose index the
// server lists with a state other than 2 (claimed). Nil when none.
engine::Value arenaRangeAwardOffered(const std::map<int64_t, int64_t>& stateByIndex);
// The battle-record template of a record type (1 won attacking, 2 lost attacking, 3 won
// defending, 4 lost defending); empty for another type.
std::string arenaReportTemplate(int64_t recordType);
// The template filled: {0} the time phrase, {1} the opponent's name less a trailing "#", {2}
// the rank. The caller passes the name escaped for rich text: it is player text.
std::string arenaReportText(int64_t recordType, const std::string& timePhrase,
                            const std::string& opponentName, int64_t rank);
// Title id of places 1 to 3 (chenhao); 0 for other ranks or without the list.
int64_t arenaTitleOfRank(int64_t rank);

}  // namespace config
