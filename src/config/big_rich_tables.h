#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace config {

// The dice treasure hunt opens from open_lev of BRStatic2 (0 without it: never).
bool diceHuntOpen(int64_t roleLevel);

// The price of rolling after `rollsToday` rolls: d = discount_time - t while t is below
// discount_time, else 0. One roll costs dice_once_gold * discount / 100 while d > 0, else
// dice_once_gold; ten rolls dice_once_gold * (dice_ten - d) + dice_once_gold * d * discount /
// 100. Gold prices are rounded up.
struct DiceCosts {
    int64_t discountLeft = 0;
    int64_t onceGold = 0;
    int64_t tenGold = 0;
};
DiceCosts diceRollCosts(int64_t rollsToday);

// What the two buttons spend: with at least dice_ten dice items both spend items; with at least
// dice_once the single roll spends an item and ten rolls gold; otherwise both spend gold.
struct DicePayment {
    bool onceWithItem = false;
    bool tenWithItems = false;
};
DicePayment diceRollPayment(int64_t diceItems);

// The story event of a single roll's reply, nil for 0 or an id without a row.
engine::Value diceStoryEvent(int64_t eventId);
// The tip of a square kind, empty without a row.
std::string diceSquareTip(int64_t kind);

}  // namespace config
