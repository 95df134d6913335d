/*
 * Resolves the endless trial's dungeon, rank rewards, market refresh price and shop offers from
 * their tables, leaving row lookup and award cells to the shared world-table helpers.
 */
#include "config/endless_tables.h"

namespace config {

namespace {

using engine::Value;

}  // namespace

int64_t endlessDungeonBid(int64_t startType) {
    static const char* const kFields[] = {"dungeon_bid", "hard_dungeon_bid", "hell_dungeon_bid"};
    // Keeps startType - 1 within the three fields of the array.
    if (startType < 1 || startType > 3) return 0;
    return worldTable("DungeonEndlessStatic")[kFields[startType - 1]].toInt(0);
}

Value endlessRankBand(int64_t rank) {
    return firstBandRow("DungeonEndlessRankReward", worldTable("DungeonEndlessRankReward"),
                        "start_rank", "end_rank", rank, true);
}

std::vector<AwardCell> endlessBandRewards(const Value& band) {
    std::vector<AwardCell> out;
    appendItemCells(out, band["items"]);
    appendAssetCells(out, band["assets"]);
    return out;
}

// Folds an unavailable price into 0, which endlessRefreshLabel words as free; code that must tell
// the two apart calls endlessRefreshCost.
int64_t endlessRefreshPrice(int64_t refreshes) {
    return endlessRefreshCost(refreshes).value_or(0);
}

std::optional<int64_t> endlessRefreshCost(int64_t refreshes) {
    const Value costs = worldTable("DungeonEndlessRefreshCost");
    Value entry = costs[refreshes];
    // Past the end of the list the last price stays in force: with entries 1 to 5, the eighth
    // refresh costs what entry 5 says.
    if (entry.isNil()) entry = costs[costs.size()];
    if (entry.isNil()) return std::nullopt;
    if (!entry[2].isNumber()) {
        reportWorldRowFault("DungeonEndlessRefreshCost", Value(refreshes),
                            "a price is {asset, amount}");
        return std::nullopt;
    }
    return entry[2].toInt(0);
}

std::string endlessRefreshLabel(int64_t price) {
    return price == 0 ? " 免费换一批" : " 换一批";
}

Value endlessOffer(int64_t goodsIndex) {
    return worldRow("DungeonEndlessShop", Value(goodsIndex));
}

int64_t endlessOfferPayType(const Value& offer) {
    return offer["pay_type"].toInt(1);
}

}  // namespace config
