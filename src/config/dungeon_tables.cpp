/*
 * Turns dungeon rows into the answers the screens need: entry checks, pass state, card prices and
 * the grouping of dungeons by kind. Nearly everything goes through one row lookup by bid, and the
 * list functions first resolve a kind to its ordered bids and then read each row. Progress is not
 * stored here; callers hand in a predicate that says which bids are passed. Malformed rows are
 * reported and skipped, so one bad entry does not empty a whole result.
 */
#include "config/dungeon_tables.h"

#include <algorithm>
#include <map>

#include "config/enums_tables.h"
#include "config/world_table_support.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kTeamDungeon = 2;
constexpr int64_t kPricedCards = 4;  // entries of fan_pai_price that can set a price

}  // namespace

Value dungeonRow(int64_t bid) {
    return worldRow("Dungeon", Value(bid));
}

std::string dungeonName(int64_t bid) {
    return dungeonRow(bid)["name"].toText();
}

std::string dungeonDesc(int64_t bid) {
    return dungeonRow(bid)["desc"].toText();
}

int64_t dungeonType(int64_t bid) {
    return dungeonRow(bid)["type"].toInt(0);
}

bool dungeonIsTeam(int64_t bid) {
    return dungeonRow(bid)["type_team"].toInt(0) == kTeamDungeon;
}

bool dungeonLeaderStarts(int64_t bid) {
    return dungeonRow(bid)["team_confirm"].toInt(0) == 1;
}

// Level is tested before stamina, so a role short of both is told about the level. With level_low
// 30, level 29 is blocked and 30 goes on to the stamina test. A requirement missing from the row
// reads as 0.
DungeonEntryCheck dungeonEntryCheck(int64_t bid, int64_t roleLevel, int64_t stamina) {
    const Value row = dungeonRow(bid);
    DungeonEntryCheck out;
    if (row.isNil()) return out;
    const int64_t level = row["level_low"].toInt(0);
    if (roleLevel < level) {
        out.block = DungeonEntryBlock::Level;
        out.message = fillDesignText("进入副本需要等级%s", {std::to_string(level)});
        return out;
    }
    const int64_t tili = row["consume_tili"].toInt(0);
    if (stamina < tili) {
        out.block = DungeonEntryBlock::Stamina;
        out.message = fillDesignText("进入副本需要体力%s", {std::to_string(tili)});
    }
    return out;
}

bool dungeonIsCross(int64_t bid, const DungeonPassed& passed) {
    // An empty std::function throws when called, so an unset predicate is treated as nothing
    // passed.
    const auto isPassed = [&](int64_t b) { return passed && passed(b); };
    // Asked before the row is read, so a passed bid counts as open even if its row is gone.
    if (isPassed(bid)) return true;
    const Value row = dungeonRow(bid);
    if (row.isNil()) return false;
    const int64_t prev = row["prev"].toInt(0);
    return prev == 0 || isPassed(prev);
}

std::string dungeonSourceState(int64_t bid, const DungeonPassed& passed) {
    return dungeonIsCross(bid, passed) ? "可进入" : "未开启";
}

// Picks by list position, not by size: if 5, 9 and 7 are listed in that order and all are open,
// the result is 7. Callers must pass the bids in the order of progress.
int64_t dungeonTopBid(const std::vector<int64_t>& bids, const DungeonPassed& passed) {
    int64_t top = 0;
    for (const int64_t bid : bids)
        if (dungeonIsCross(bid, passed)) top = bid;
    return top;
}

DungeonCardPrice dungeonCardPrice(int64_t bid, int64_t cardsTurned) {
    DungeonCardPrice price;
    const Value row = dungeonRow(bid);
    if (row.isNil() || dungeonIsTeam(bid)) return price;
    const Value entries = row["fan_pai_price"];
    // Entries past the fourth are not looked at, and with no card turned the loop does not run,
    // leaving the default free price.
    const int64_t last = std::min(cardsTurned, kPricedCards);
    for (int64_t n = 1; n <= last; ++n) {
        const Value& entry = entries[n];
        // A gap keeps the price reached so far: with entries 1 and 3 only, the price after two
        // cards is still that of entry 1.
        if (entry.isNil()) continue;
        const auto code = EnumsTables::assetCode(entry["key"].toText());
        if (!code || !entry["val"].isNumber()) {
            reportWorldRowFault("Dungeon", Value(bid),
                                "fan_pai_price entry " + std::to_string(n) +
                                    " needs an asset word key and an amount val");
            continue;
        }
        price = {false, *code, entry["val"].toInt(0)};
    }
    return price;
}

std::string dungeonCardConfirm(const DungeonCardPrice& price) {
    if (price.free) return {};
    return fillDesignText("是否花费%s翻牌？",
                          {std::to_string(price.amount) + EnumsTables::assetName(price.assetCode)});
}

std::vector<int64_t> dungeonKindBids(int64_t type) {
    std::vector<int64_t> out;
    const Value list = worldTable("DungeonTypeDung")[type];
    if (!list.isTable()) return out;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isNumber()) out.push_back(list[i].toInt());
    return out;
}

int64_t dungeonKindOf(int64_t bid) {
    int64_t kind = 0;
    worldTable("DungeonTypeDung").forEach([&](const engine::Key& k, const Value& list) {
        // The first kind found wins; once it is set, the remaining lists are passed over.
        if (kind != 0 || !k.isInt() || !list.isTable()) return;
        for (int64_t i = 1; i <= list.size(); ++i)
            if (list[i].toInt(0) == bid) kind = k.asInt();
    });
    return kind;
}

int64_t dungeonGroupBid(int64_t type) {
    return worldTable("TypeGroup")[type].toInt(0);
}

int64_t dungeonGroupMaxCount(int64_t type) {
    const int64_t group = dungeonGroupBid(type);
    // A kind without a group stops here, so row 0 is not looked up.
    return group == 0 ? 0 : dungeonRow(group)["count"].toInt(0);
}

std::vector<DungeonLevelGroup> dungeonLevelGroups(int64_t type) {
    // The ordered map both merges bids of equal level_low and gives the ascending order of the
    // result.
    std::map<int64_t, DungeonLevelGroup> byLevel;
    for (const int64_t bid : dungeonKindBids(type)) {
        const Value row = dungeonRow(bid);
        if (row.isNil()) continue;
        const int64_t hard = row["hard"].toInt(0);
        if (hard < 1 || hard > 3) {
            reportWorldRowFault("Dungeon", Value(bid), "hard must be 1, 2 or 3 in its kind");
            continue;
        }
        const int64_t level = row["level_low"].toInt(0);
        DungeonLevelGroup& group = byLevel[level];
        group.levelLow = level;
        // Difficulty 1 to 3 maps to index 0 to 2, which the range check above guarantees. A bid
        // with level_low 40 and hard 2 lands in bids[1] of group 40; a later bid with the same
        // pair replaces it. Without a dung_id the listed bid is used.
        group.bids[static_cast<size_t>(hard - 1)] = row["dung_id"].toInt(bid);
    }
    std::vector<DungeonLevelGroup> out;
    for (const auto& [level, group] : byLevel)
        out.push_back(group);
    return out;
}

std::vector<int64_t> dungeonBidsNearLevel(int64_t type, int64_t roleLevel) {
    const std::vector<int64_t> bids = dungeonKindBids(type);
    std::vector<int64_t> out;
    for (const int64_t bid : bids) {
        const Value row = dungeonRow(bid);
        // level_low <= roleLevel + 10, written so that neither side can overflow.
        if (!row.isNil() &&
            (roleLevel >= INT64_MAX - 10 || row["level_low"].toInt(0) <= roleLevel + 10))
            out.push_back(bid);
    }
    // The fallback is the first listed bid whether or not it has a row, so only a kind that lists
    // nothing gives an empty result.
    if (out.empty() && !bids.empty()) out.push_back(bids.front());
    return out;
}

}  // namespace config
