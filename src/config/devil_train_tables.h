#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

int64_t devilTrainOpenLevel();  // open_lev, 105 without it
int64_t devilTrainTeamSize();   // team_role_num, 3 without it
// The two event icons and the event window follow the activity state from open_lev on.
bool devilTrainOpenFor(int64_t roleLev);
std::string devilTrainLevelRefusal();  // "需要105级才可参加~请努力升级哟~"
std::string devilTrainTeamPrompt();    // "至少3人组队方可挑战，是否寻觅队伍？"

// The DemonDanceReward1 band holding the level and its position (the level stage, from 1).
engine::Value devilTrainBand(int64_t roleLev);
std::optional<int64_t> devilTrainLevelStage(int64_t roleLev);
// The guaranteed reward shown: the band's row, else row 1.
engine::Value devilTrainGuaranteedReward(int64_t roleLev);
// Rows of a reward table (DemonDanceReward2/3/4) whose band holds the level, in list order.
std::vector<engine::Value> devilTrainRowsFor(const char* table, int64_t roleLev);
// The star row of the level's band; nil without one.
engine::Value devilTrainStarReward(int64_t roleLev, int64_t star);
// Rows of the qualification preview: #DemonDanceReward2 / #DemonDanceReward1 + 1 (0 without
// bands).
int64_t devilTrainPreviewRowCount();

// Guards (stage 1) or demons (stage 2): {npc id, x, y} in list order.
engine::Value devilTrainFighters(int64_t stage);
// The cell the role walks to for a fighter of the stage; nil for an NPC the stage lacks.
engine::Value devilTrainFightCell(int64_t stage, int64_t npcId);

// The first war zone holding the level, and its number (1 when none does).
engine::Value devilTrainZone(int64_t roleLev);
int64_t devilTrainZoneNumber(int64_t roleLev);
std::string devilTrainZoneLabel(int64_t zone);  // "name min-max级"; empty without the zone

// The qualification stage runs from start_time1 to end_time1 of the week; the challenge
// stage ends at end_time2.
bool devilTrainQualificationRunning(int64_t now);
std::optional<int64_t> devilTrainChallengeEnd(int64_t now);

// Bubble lines: list 1 for the guard with the fewest stars, 2 for the most.
engine::Value devilTrainBubbles(int64_t list);

}  // namespace config
