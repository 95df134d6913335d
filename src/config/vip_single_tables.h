#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The two sets of single dungeons: the VIP set (70001 to 70007) and the fly-up set
// (DungeonVipSingle2Bids). `flyUp` picks the set's tables.

std::vector<int64_t> vipSingleBids();
std::vector<int64_t> flyUpSingleBids();
// Whether the bid belongs to the fly-up tab (the VIP tab otherwise).
bool isFlyUpSingle(int64_t bid);

// The fly-up level a fly-up dungeon needs: val of the first extra_condition of its Dungeon
// row; 0 without one.
int64_t singleFlyUpLevel(int64_t bid);

// Show row: extra rewards and boss; nothing without a row.
std::vector<int64_t> singleShowItems(int64_t bid, bool flyUp);
int64_t singleShowBoss(int64_t bid, bool flyUp);  // first boss, 0 for none

// Sweep row: seconds of one sweep and gold per started minute left; both 0 without a row.
struct SingleSweep {
    int64_t sweepTime = 0;
    int64_t price = 0;
};
SingleSweep singleSweep(int64_t bid, bool flyUp);
// ceil(secondsLeft / 60) × price; free with nothing left.
int64_t singleSweepSpeedUpCost(int64_t secondsLeft, int64_t pricePerMinute);
// Sweeps of several dungeons run one after another: the sum of their sweep times.
int64_t singleSweepTotalTime(const std::vector<int64_t>& bids, bool flyUp);

// Reset rows: the row whose buy_times is n (nil for none) and the resets of a day (the largest
// buy_times).
engine::Value singleResetRow(int64_t n, bool flyUp);
int64_t singleResetCount(bool flyUp);

// Entries and resets of one dungeon from its Dungeon row and the server's record of the day.
struct SingleEntries {
    int64_t owned = 0;
    int64_t left = 0;
    int64_t resetsLeft = 0;
    engine::Value nextReset;  // nil: "今日重置次数已经用完"
};
SingleEntries singleEntries(int64_t bid, int64_t entriesMade, int64_t resetsBought,
                            int64_t extraEntries, bool flyUp);

// Reset gating of a card by the VIP level (VIP set) or the fly-up level (fly-up set).
bool singleResetAllowed(const engine::Value& resetRow, int64_t level);
std::string singleResetConfirm(const engine::Value& resetRow);
std::string singleResetRefusal(const engine::Value& resetRow, bool flyUp);
std::string singleResetGateLine(const engine::Value& resetRow, bool flyUp);

// The sweep-all panel: each listed dungeon's rewards1 counts times its free sweeps (left) and
// its free plus buyable sweeps (right), products of 0 left out; every rewards2 row as it is.
struct SweepAllLine {
    int64_t bid = 0;
    int64_t freeSweeps = 0;
    int64_t buyableSweeps = 0;
};
struct SweepAllRewards {
    std::vector<AwardCell> left;
    std::vector<AwardCell> right;
    std::vector<AwardCell> chance;
};
SweepAllRewards singleSweepAllRewards(const std::vector<SweepAllLine>& lines, bool flyUp);

}  // namespace config
