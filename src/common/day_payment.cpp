/*
 * Decides whether a payment kept from an earlier question also answers a later one, and words
 * payments for logs. covers runs valid on both sides first, so its map comparisons never meet a
 * negative count.
 */
#include "common/day_payment.h"

namespace common {

namespace {

// Every entry of `asked` is in `ticked` at no more; entries not ticked count as 0.
template <class Map>
bool within(const Map& ticked, const Map& asked) {
    for (const auto& [what, count] : asked) {
        if (count <= 0) continue;
        const auto it = ticked.find(what);
        if (it == ticked.end() || count > it->second) return false;
    }
    return true;
}

template <class Map>
bool noneNegative(const Map& counts) {
    for (const auto& entry : counts)
        if (entry.second < 0) return false;
    return true;
}

}  // namespace

// A bid of 0 or less leaves the asset empty, which valid rejects, so such a payment neither covers
// nor is covered.
DayPayment DayPayment::ofItem(int64_t bid, int64_t count) {
    return {bid > 0 ? "item " + std::to_string(bid) : std::string(), count, {}, {}};
}

bool DayPayment::valid() const {
    return !asset.empty() && amount >= 0 && noneNegative(goods) && noneNegative(extra);
}

bool DayPayment::covers(const DayPayment& asked) const {
    if (!valid() || !asked.valid()) return false;
    // A tick at 500 gold and 3 of 10401 covers 300 gold and 2 of 10401, but not 300 gold and 4.
    return asked.asset == asset && asked.amount <= amount && within(goods, asked.goods) &&
           within(extra, asked.extra);
}

std::string DayPayment::describe() const {
    std::string text = std::to_string(amount) + " " + (asset.empty() ? "(no asset)" : asset);
    for (const auto& [bid, count] : goods)
        text += " + " + std::to_string(count) + " of " + std::to_string(bid);
    for (const auto& [key, count] : extra)
        text += " + " + std::to_string(count) + " " + key;
    return text;
}

}  // namespace common
