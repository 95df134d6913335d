#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Guild defence dungeon constants (the stated values when the table lacks them).
int64_t guildDungeonLevelLimit();  // lev_limit, 50
int64_t guildDungeonHpMax();       // hp_max, 1000
int64_t guildDungeonMaxWave();     // max_wave, 6
// The rule text of the time-setting window; empty without it.
std::string guildDungeonRuleText();

// The hours of a weekday (1 Monday .. 7 Sunday) that may be set as a start, in clock order:
// 0 to 23 without the listed ones. Nothing for a weekday outside 1 to 7.
std::vector<int64_t> guildDungeonFreeHours(int64_t weekday);

// Uses of a skill left in this run: limit less the uses reported (never below 0; 0 for a skill
// the shop lacks).
int64_t guildDungeonSkillUsesLeft(int64_t skillId, int64_t used);
// The shop's skills in the order their buttons stand from right to left: ids 2, 3, 4, 1, then
// any other ids in rising order.
std::vector<engine::Value> guildDungeonSkillsRightToLeft();

// One weekly target as the server reports it.
struct WeeklyTargetReport {
    int64_t id = 0;
    int64_t progress = 0;
    int64_t state = 0;
};
struct ShownTarget {
    engine::Value row;  // the GuildDungeonWeek row
    WeeklyTargetReport report;
};
// The rows of GuildDungeonWeek: the most targets a week reports.
size_t guildDungeonWeekTargetCount();
// One target per kind ("mon", "box" ...): unknown ids dropped, each kind by rising id, its first
// target whose count exceeds the reported progress, else its last. Kinds by their lowest id.
std::vector<ShownTarget> guildDungeonShownTargets(const std::vector<WeeklyTargetReport>& reports);

// The band of a personal rank (GuildDungeonRank) or a guild rank (GuildDungeonGuildRank); nil
// when no band holds it.
engine::Value guildDungeonPersonalRankBand(int64_t rank);
engine::Value guildDungeonGuildRankBand(int64_t rank);
// A personal band's rewards as shown: `item` then `assets` with each asset word turned into its
// code (words without a code left out); pairs {id or code, amount}.
std::vector<engine::Value> guildDungeonPersonalRankRewards(int64_t rank);

// The preview rows of a difficulty and a page (1 base, 2 clearing, 3 boss): the list under the
// key whose remainder by 10000 is the page; an empty list without one.
engine::Value guildDungeonHardAwardData(int64_t difficulty, int64_t page);
int64_t guildDungeonDifficultyCount();

}  // namespace config
