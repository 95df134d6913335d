/*
 * Answers the cicada dungeon's questions about level groups, rankings, rewards and supplies from
 * the DunEscort2 tables. The rank reward takes two steps: rows are first narrowed to the role's
 * level band, then the first of them holding the rank is used. Rewards come back as cells appended
 * to one list, so an empty list means nothing to show.
 */
#include "config/golden_cicada_tables.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kFirstRankingList = 440;
constexpr int64_t kFirstRankingRequest = 19814;
constexpr int64_t kCicadaGroups = 3;

}  // namespace

int64_t cicadaLevelGroup(int64_t roleLevel) {
    return firstBandIndex("DunEscort2Group", worldTable("DunEscort2Group"), "min_lev", "max_lev",
                          roleLevel, false);
}

int64_t cicadaRankingList(int64_t group) {
    // Group 2 gives list 441. Outside 1 to 3 the list falls back to the first one, while the
    // request below becomes 0, so a caller can tell that there is nothing to ask for.
    return group >= 1 && group <= kCicadaGroups ? kFirstRankingList + group - 1 : kFirstRankingList;
}

int64_t cicadaRankingRequest(int64_t group) {
    return group >= 1 && group <= kCicadaGroups ? kFirstRankingRequest + group - 1 : 0;
}

std::vector<Value> cicadaPreviewRows(int64_t roleLevel) {
    const Value rows = worldTable("DunEscort2RankReward");
    std::vector<Value> out;
    for (int64_t i = 1; i <= rows.size(); ++i) {
        const Value& row = rows[i];
        // Tested before the comparison, so a row without bounds is reported and left out instead
        // of being matched on a default level.
        if (!row["min_lev"].isNumber() || !row["max_lev"].isNumber()) {
            reportWorldRowFault("DunEscort2RankReward", Value(i),
                                "a row needs min_lev and max_lev");
            continue;
        }
        if (row["min_lev"].toInt() <= roleLevel && roleLevel <= row["max_lev"].toInt())
            out.push_back(row);
    }
    return out;
}

std::vector<AwardCell> cicadaCurrentRewards(int64_t roleLevel, int64_t rank) {
    std::vector<AwardCell> out;
    if (rank == 0) return out;
    for (const Value& row : cicadaPreviewRows(roleLevel)) {
        // A missing min_index reads as 1 and a missing max_index as 0, so a row without an upper
        // rank holds no positive rank.
        if (row["min_index"].toInt(1) <= rank && rank <= row["max_index"].toInt(0)) {
            appendItemCells(out, row["items"]);
            appendAssetCells(out, row["assets"]);
            break;
        }
    }
    return out;
}

int64_t cicadaSupplyBonus(int64_t supplyId, const std::vector<int64_t>& heldSupplyIds) {
    const int64_t each = worldRow("DunEscort2Supply", Value(supplyId))["desc_val"].toInt(0);
    int64_t total = 0;
    for (const int64_t held : heldSupplyIds) {
        if (held != supplyId) continue;
        // Every matching copy adds the same amount: two held at 5 each make 10. All addends share
        // one sign, so that sign tells which end an overflow passed, and the total sticks there.
        if (__builtin_add_overflow(total, each, &total)) return each > 0 ? INT64_MAX : INT64_MIN;
    }
    return total;
}

std::string cicadaSupplyText(int64_t supplyId) {
    const Value row = worldRow("DunEscort2Supply", Value(supplyId));
    return fillDesignText(row["desc"].toText(), {std::to_string(row["desc_val"].toInt(0))});
}

bool cicadaFreeMark(int64_t remaining) {
    const Value daily = worldTable("DunEscort2Const")["daily_cnt"];
    // Without a numeric daily_cnt the mark stays off, whatever count remains.
    return daily.isNumber() && remaining >= daily.toInt();
}

std::vector<AwardCell> cicadaDayRewards(int64_t weekday) {
    std::vector<AwardCell> out;
    appendAssetCells(out, worldTable("DunEscort2DayReward")[weekday]);
    return out;
}

}  // namespace config
