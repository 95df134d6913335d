#pragma once

#include <cstdint>

namespace config {

// The auction icon is shown to guild members from open_lev of AuctionStatic.
bool auctionIconShown(int64_t roleLevel, bool inGuild);
// AuctionModel.getOnePrice: the bid step of an item, 0 when the item has no row.
int64_t auctionOnePrice(int64_t itemId);
// My bid: the current price plus one_price times the steps (never below one step).
int64_t auctionBid(int64_t currentPrice, int64_t itemId, int64_t steps);
// The lower button: one step less, never below 1.
inline int64_t auctionLowerSteps(int64_t steps) {
    return steps > 1 ? steps - 1 : 1;
}

}  // namespace config
