#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Whether an achievement is finished (from the achievements state).
using AchieveFinished = std::function<bool(int64_t bid)>;

// The achievement's display name: "{sub-type name}-{name}"; empty without a row.
std::string achievementName(int64_t bid);
// The toast for an id without a row.
std::string achievementMissingText(int64_t bid);

// The achievements listed under a tab and sub-type: for every chain its first unfinished stage,
// or its last stage once all are finished, and every lone achievement, when the row exists and
// has show 1; then those of the tab and sub-type whose open_lev is at most the role level.
// In ascending id order.
std::vector<int64_t> achievementList(int64_t tab, int64_t type2, int64_t roleLevel,
                                     const AchieveFinished& finished);

// Stars of a row (three in all): a chained row lights one per finished stage of its chain; a
// lone achievement three when finished, else none.
int64_t achievementStars(int64_t bid, const AchieveFinished& finished);
// Stars of the completion toast: the stage's position in its chain (three for a lone one).
int64_t achievementToastStars(int64_t bid);

// The points tip of a row: the chain's length, the sum of cent over the chain and over the
// stages before the row's stage (1, its own cent and 0 for a lone achievement).
struct AchievePoints {
    int64_t stages = 0;
    int64_t total = 0;
    int64_t before = 0;
};
AchievePoints achievementPoints(int64_t bid);
// The page's total: cent over every row with show 1; earned: cent of the finished ones.
int64_t achievementTotalPoints();
int64_t achievementEarnedPoints(const AchieveFinished& finished);

// The progress bar: min(100, floor(progress / val * 100)); 0 without a usable val.
int64_t achievementProgressPercent(int64_t bid, int64_t progress);
// The id shared or linked: an unfinished stage with a previous stage shares that one.
int64_t achievementShareId(int64_t bid, const AchieveFinished& finished);

// The tabs asked of the server (every position of ChengJiuTypeLink except the recent tab 4).
std::vector<int64_t> achievementRequestedTabs();
// The page's tree: tabs by sort, each with its sub-types open at the role level.
struct AchieveTab {
    int64_t tab = 0;
    std::string name;
    std::vector<int64_t> subTypes;
};
std::vector<AchieveTab> achievementTree(int64_t roleLevel);

}  // namespace config
