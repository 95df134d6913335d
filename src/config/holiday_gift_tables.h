#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/value.h"

namespace config {

// The claim window of a holiday gift pack: its six start and six end fields as a local
// date-time of the client's time zone.
struct GiftWindow {
    int64_t start = 0;
    int64_t end = 0;
};
GiftWindow holidayGiftWindow(const engine::Value& pack);

// The packs the festival gift page lists at server time `now`: every pack whose window has not
// ended (now at or before its end), by start - now ascending, the first three.
std::vector<engine::Value> holidayGiftsListed(int64_t now);
// The pack's button is shown (claim or claimed) while now lies in [start, end).
bool holidayGiftClaimable(const engine::Value& pack, int64_t now);
// The page's red dot: the first listed pack is claimable and `claimed(id)` says it is not taken.
bool holidayGiftRedDot(int64_t now, const std::function<bool(int64_t)>& claimed);

}  // namespace config
