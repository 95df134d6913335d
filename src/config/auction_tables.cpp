/*
 * Decides when the auction icon shows and works out bids from the item's price step in the config
 * tables.
 */
#include "config/auction_tables.h"

#include <climits>

#include "config/activity_table_support.h"
#include "config/world_table_support.h"

namespace config {

using engine::Value;

bool auctionIconShown(int64_t roleLevel, bool inGuild) {
    const int64_t lev = fieldInt("AuctionStatic", worldTable("AuctionStatic"), "open_lev", 0);
    // A missing open_lev reads as 0 and keeps the icon hidden instead of showing it at every
    // level.
    return inGuild && lev > 0 && roleLevel >= lev;
}

int64_t auctionOnePrice(int64_t itemId) {
    const Value row = worldRow("AuctionItem", Value(itemId));
    return row.isNil() ? 0 : fieldInt("AuctionItem", row, "one_price", 0);
}

int64_t auctionBid(int64_t currentPrice, int64_t itemId, int64_t steps) {
    if (steps < 1) steps = 1;
    int64_t raise = 0;
    int64_t bid = 0;
    // A price of 100 with a step of 10 and 3 steps bids 130; if the product or the sum overflows,
    // the bid is INT64_MAX.
    if (__builtin_mul_overflow(auctionOnePrice(itemId), steps, &raise) ||
        __builtin_add_overflow(currentPrice, raise, &bid))
        return INT64_MAX;
    return bid;
}

}  // namespace config
