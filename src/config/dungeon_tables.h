#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// Readers of the dungeon table (Dungeon, DungeonTypeDung, TypeGroup). A bid without a row
// reads as nothing: the entry check lets the request go to the server, names and descriptions
// are empty.

engine::Value dungeonRow(int64_t bid);
std::string dungeonName(int64_t bid);
std::string dungeonDesc(int64_t bid);
int64_t dungeonType(int64_t bid);       // 0 without a row
bool dungeonIsTeam(int64_t bid);        // type_team 2
bool dungeonLeaderStarts(int64_t bid);  // team_confirm 1: only a team leader may start it

// The entry check the lobbies run before asking to enter. Level and stamina equal to the
// requirement pass.
enum class DungeonEntryBlock { None, Level, Stamina };
struct DungeonEntryCheck {
    DungeonEntryBlock block = DungeonEntryBlock::None;
    std::string message;  // "进入副本需要等级%s" or "进入副本需要体力%s", filled
};
DungeonEntryCheck dungeonEntryCheck(int64_t bid, int64_t roleLevel, int64_t stamina);

// Pass state: open when the dungeon is passed, its prev is 0, or its prev is passed.
using DungeonPassed = std::function<bool(int64_t bid)>;
bool dungeonIsCross(int64_t bid, const DungeonPassed& passed);
// The item-source state text: "可进入" when open, "未开启" otherwise.
std::string dungeonSourceState(int64_t bid, const DungeonPassed& passed);
// The last bid of the list that is open in that sense; 0 when none is.
int64_t dungeonTopBid(const std::vector<int64_t>& bids, const DungeonPassed& passed);

// The price of the next reward card after `cardsTurned` cards of a victory played alone. The
// first card is free; after card n (1 to 4) entry n of fan_pai_price, when present, becomes the
// price; team dungeons never charge.
struct DungeonCardPrice {
    bool free = true;
    int64_t assetCode = 0;
    int64_t amount = 0;
    friend bool operator==(const DungeonCardPrice&, const DungeonCardPrice&) = default;
};
DungeonCardPrice dungeonCardPrice(int64_t bid, int64_t cardsTurned);
// "是否花费%s翻牌？" with the amount and the asset's display name; empty for a free card.
std::string dungeonCardConfirm(const DungeonCardPrice& price);

// Kinds: the ordered bids of a kind, the kind a bid is listed under (0 for none), and the
// group row of a kind counted together.
std::vector<int64_t> dungeonKindBids(int64_t type);
int64_t dungeonKindOf(int64_t bid);
int64_t dungeonGroupBid(int64_t type);       // 0 for none
int64_t dungeonGroupMaxCount(int64_t type);  // count of the group row; 0 for none

// A kind with difficulties grouped by entry level, ascending: each group holds the bids of
// difficulties 1 to 3 (0 where missing).
struct DungeonLevelGroup {
    int64_t levelLow = 0;
    std::array<int64_t, 3> bids{};
};
std::vector<DungeonLevelGroup> dungeonLevelGroups(int64_t type);
// The bids of a kind whose level_low is at most the role level plus 10, in list order; the
// kind's first bid when none is.
std::vector<int64_t> dungeonBidsNearLevel(int64_t type, int64_t roleLevel);

}  // namespace config
