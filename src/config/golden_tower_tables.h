#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

bool goldenTowerOpen(int64_t roleLevel);  // role_lev of GoldenTowerStatic
int64_t goldenTowerTicket();              // bid of GoldenTowerStatic (0 without it)

// The draw buttons: the first three rows of GoldenTowerCount.
struct GoldenTowerButton {
    int64_t count = 0;
    int64_t gold = 0;
    int64_t number = 0;
};
std::vector<GoldenTowerButton> goldenTowerButtons();
// A press sends the draw at once when the bag holds at least `number` tickets; otherwise it is
// paid with `gold` after a confirmation.
inline bool goldenTowerPaysWithTickets(const GoldenTowerButton& b, int64_t tickets) {
    return tickets >= b.number;
}

int64_t goldenTowerFloors();  // the length of GoldenTowerReward
// The index of the floor's target reward; 0 without one. The arrow is not shown on the top
// floor.
int64_t goldenTowerTargetIndex(int64_t floor);
bool goldenTowerArrowShown(int64_t floor);
// A draw result: the reward at that index of that floor (num 1 when absent); bid 0 without it.
struct GoldenTowerReward {
    int64_t bid = 0;
    int64_t num = 1;
    bool target = false;
};
GoldenTowerReward goldenTowerResult(int64_t floor, int64_t index);

// The bonus bar: score over max_score, capped at full (0 without a usable max_score).
int64_t goldenTowerBarPercent(int64_t score);
// The rule text of row 1 (the event) or row 2 (the bonus bar); empty without it.
std::string goldenTowerRule(int64_t row);
// The looks beside the tower: the res list of the first row whose career and sex match; nil
// when none does (no speech box).
engine::Value goldenTowerLooks(int64_t career, int64_t sex);
// The animation played for an asset: "stand" when its name holds "R" or "Z", else "show".
std::string goldenTowerAnimation(const std::string& asset);

}  // namespace config
