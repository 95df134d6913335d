/*
 * Looks up a day's sign-in row and reads its reward and multiplier: checkinShowsExtra picks the
 * table for checkinEntry, whose row feeds checkinReward and checkinVipMultiplier.
 */
#include "config/checkin_tables.h"

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

bool checkinShowsExtra(int64_t day, int64_t signedDays, bool currentDaySettled) {
    return day < signedDays || (day == signedDays && currentDaySettled);
}

Value checkinEntry(int64_t day, bool extra) {
    return worldRow(extra ? "Checkin2" : "Checkin", Value(day));
}

CheckinReward checkinReward(const Value& entry) {
    const Value& item = entry["item"];
    // Items win: an asset is read only when the item list has no first pair.
    if (item.isTable() && item[1].isTable())
        return {true, elementInt("Checkin", item[1], 1, 0), elementInt("Checkin", item[1], 2, 0)};
    const Value& assets = entry["assets"];
    if (assets.isTable() && assets[1].isTable())
        return {false, elementInt("Checkin", assets[1], 1, 0),
                elementInt("Checkin", assets[1], 2, 0)};
    return {};
}

int64_t checkinVipMultiplier(const Value& entry) {
    // Element 2 of vip is the multiplier: 2 returns 2, while 1 returns 0.
    const int64_t mult = elementInt("Checkin", entry["vip"], 2, 1);
    return mult > 1 ? mult : 0;
}

}  // namespace config
