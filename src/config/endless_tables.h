#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/world_table_support.h"
#include "engine/core/value.h"

namespace config {

// The endless trial. Start type 1, 2 or 3 enters the normal, hard or hell mode's dungeon; 0 for
// another type or without the constants.
int64_t endlessDungeonBid(int64_t startType);

// The rank band holding a rank (rank 0 is unranked); nil for none.
engine::Value endlessRankBand(int64_t rank);
// A band's award cells: items, then assets by code (words without a code left out).
std::vector<AwardCell> endlessBandRewards(const engine::Value& band);

// The market refresh price after `refreshes` refreshes: the entry under that count, else the
// entry at the table's length. Only the amount is read.
int64_t endlessRefreshPrice(int64_t refreshes);
// The same, or nullopt when no entry gives an amount (a missing table, a malformed entry): a
// price that cannot be shown, never a free refresh.
std::optional<int64_t> endlessRefreshCost(int64_t refreshes);
// " 免费换一批" for a free refresh; " 换一批" otherwise, shown after the amount and gold icon.
std::string endlessRefreshLabel(int64_t price);

// The tribulation offer at a goods index; nil for none.
engine::Value endlessOffer(int64_t goodsIndex);
int64_t endlessOfferPayType(const engine::Value& offer);  // 1 (gold) when missing

}  // namespace config
