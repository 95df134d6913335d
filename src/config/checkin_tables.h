#pragma once

#include <cstdint>

#include "engine/core/value.h"

namespace config {

// The monthly sign-in cell of a day (1 to 30). The cell shows the extra entry (Checkin2) once the
// day's regular reward is settled: days before the count of days signed, and the current day
// once the server reports it signed with the extra claim open or taken; otherwise the regular
// entry (Checkin).
bool checkinShowsExtra(int64_t day, int64_t signedDays, bool currentDaySettled);
engine::Value checkinEntry(int64_t day, bool extra);

// The reward a cell shows: the first item, or the first asset when the item list is empty.
struct CheckinReward {
    bool isItem = false;
    int64_t id = 0;  // item id or asset code; 0 when the entry has neither
    int64_t count = 0;
};
CheckinReward checkinReward(const engine::Value& entry);
// The VIP badge of an entry: its multiplier above 1 marks the day (0 when unmarked).
int64_t checkinVipMultiplier(const engine::Value& entry);

}  // namespace config
