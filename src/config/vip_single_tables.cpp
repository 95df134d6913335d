/*
 * Answers questions about two parallel sets of single dungeons: what they show, what a sweep
 * costs, how many entries and resets remain, and what sweeping them all yields. The flyUp flag
 * picks the table through four small selectors, after which both sets share the same code. Server
 * counts arrive as arguments and no state is kept. Arithmetic on them goes mostly through product
 * and sum, which stop at the 64-bit limits instead of wrapping.
 */
#include "config/vip_single_tables.h"

#include <algorithm>
#include <limits>

#include "config/dungeon_tables.h"
#include "engine/core/log.h"

namespace config {

namespace {

using engine::Value;

constexpr int64_t kVipFirst = 70001;
constexpr int64_t kVipLast = 70007;
constexpr int64_t kFirstVipGate = 3;

const char* showTable(bool flyUp) {
    return flyUp ? "DungeonVipSingle2Show" : "DungeonVipSingleShow";
}
const char* sweepTable(bool flyUp) {
    return flyUp ? "DungeonVipSingle2Sweep" : "DungeonVipSingleSweep";
}
const char* rewardTable(bool flyUp) {
    return flyUp ? "DungeonVipSingleSweepReward2" : "DungeonVipSingleSweepReward";
}
const char* resetTable(bool flyUp) {
    return flyUp ? "VipSingle2Gold" : "VipSingleGold";
}

// Design numbers times server counts: held at the limit rather than wrapped.
int64_t product(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    engine::logError("single dungeons: %lld x %lld does not fit 64 bits", static_cast<long long>(a),
                     static_cast<long long>(b));
    // A product that overflows has no zero factor, so comparing the signs is enough to choose the
    // limit.
    return (a < 0) == (b < 0) ? std::numeric_limits<int64_t>::max()
                              : std::numeric_limits<int64_t>::min();
}

int64_t sum(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    // Addition overflows only when both terms have the same sign, so the sign of b alone tells
    // which limit was crossed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

std::vector<int64_t> vipSingleBids() {
    std::vector<int64_t> out;
    for (int64_t bid = kVipFirst; bid <= kVipLast; ++bid)
        out.push_back(bid);
    return out;
}

std::vector<int64_t> flyUpSingleBids() {
    std::vector<int64_t> out;
    const Value list = worldTable("DungeonVipSingle2Bids");
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isNumber()) out.push_back(list[i].toInt());
    return out;
}

bool isFlyUpSingle(int64_t bid) {
    // The list is rebuilt from the table on each call, so membership follows the table as it
    // stands now.
    const std::vector<int64_t> bids = flyUpSingleBids();
    return std::find(bids.begin(), bids.end(), bid) != bids.end();
}

int64_t singleFlyUpLevel(int64_t bid) {
    return dungeonRow(bid)["extra_condition"][1]["val"].toInt(0);
}

std::vector<int64_t> singleShowItems(int64_t bid, bool flyUp) {
    std::vector<int64_t> out;
    const Value items = worldRow(showTable(flyUp), Value(bid))["items"];
    for (int64_t i = 1; i <= items.size(); ++i)
        if (items[i].isNumber()) out.push_back(items[i].toInt());
    return out;
}

int64_t singleShowBoss(int64_t bid, bool flyUp) {
    return worldRow(showTable(flyUp), Value(bid))["boss"][1].toInt(0);
}

SingleSweep singleSweep(int64_t bid, bool flyUp) {
    const Value row = worldRow(sweepTable(flyUp), Value(bid));
    return {row["sweep_time"].toInt(0), row["price"].toInt(0)};
}

int64_t singleSweepSpeedUpCost(int64_t secondsLeft, int64_t pricePerMinute) {
    if (secondsLeft <= 0) return 0;
    // Rounding up by the remainder avoids adding 59 first, which could overflow. For example 61
    // seconds count as 2 minutes, and at a price of 5 the cost is 10.
    const int64_t minutes = secondsLeft / 60 + (secondsLeft % 60 != 0 ? 1 : 0);
    return product(minutes, pricePerMinute);
}

int64_t singleSweepTotalTime(const std::vector<int64_t>& bids, bool flyUp) {
    int64_t total = 0;
    // A bid listed twice is counted twice, and one without a sweep row adds 0.
    for (const int64_t bid : bids)
        total = sum(total, singleSweep(bid, flyUp).sweepTime);
    return total;
}

Value singleResetRow(int64_t n, bool flyUp) {
    const Value rows = worldTable(resetTable(flyUp));
    // The type test keeps a row without buy_times from matching n = 0. When two rows share a
    // number, the first one wins.
    for (int64_t i = 1; i <= rows.size(); ++i)
        if (rows[i]["buy_times"].isNumber() && rows[i]["buy_times"].toInt() == n) return rows[i];
    return Value();
}

int64_t singleResetCount(bool flyUp) {
    const Value rows = worldTable(resetTable(flyUp));
    // The largest buy_times is taken, not the number of rows, so gaps or a different row order do
    // not change the result.
    int64_t most = 0;
    for (int64_t i = 1; i <= rows.size(); ++i)
        most = std::max(most, rows[i]["buy_times"].toInt(0));
    return most;
}

SingleEntries singleEntries(int64_t bid, int64_t entriesMade, int64_t resetsBought,
                            int64_t extraEntries, bool flyUp) {
    SingleEntries out;
    const int64_t count = dungeonRow(bid)["count"].toInt(0);
    // The base count is granted once for the day and once more per reset bought, then the extra
    // entries are added. With count 2, 1 reset and 1 extra, owned is 2 × 2 + 1 = 5; after 3
    // entries, 2 are left.
    out.owned = sum(product(count, sum(resetsBought, 1)), extraEntries);
    int64_t left = 0;
    // The subtraction can overflow upwards only when entriesMade is negative; the other direction
    // means nothing is left.
    if (__builtin_sub_overflow(out.owned, entriesMade, &left))
        left = entriesMade < 0 ? std::numeric_limits<int64_t>::max() : 0;
    out.left = std::max<int64_t>(0, left);
    out.nextReset = singleResetRow(sum(resetsBought, 1), flyUp);
    // Without a row for the next reset, resetsLeft stays 0, so the two fields agree that no reset
    // can be bought.
    if (!out.nextReset.isNil())
        out.resetsLeft = std::max<int64_t>(0, singleResetCount(flyUp) - resetsBought);
    return out;
}

bool singleResetAllowed(const Value& resetRow, int64_t level) {
    // A nil row refuses whatever the level is, while a row without vip_lv asks for level 0. For
    // the fly-up set the same field holds the fly-up level.
    return resetRow.isTable() && level >= resetRow["vip_lv"].toInt(0);
}

std::string singleResetConfirm(const Value& resetRow) {
    return fillDesignText("是否花费<div fontcolor=#FFFF00>%s</div>元宝重置进入次数？",
                          {std::to_string(resetRow["price"].toInt(0))});
}

std::string singleResetRefusal(const Value& resetRow, bool flyUp) {
    const int64_t gate = resetRow["vip_lv"].toInt(0);
    if (flyUp)
        return fillDesignText(
            "<div fontcolor=#FF00FF00>飞升%s级</div>以上玩家方可重置,是否前往飞升？",
            {std::to_string(gate)});
    // The VIP sentences have their level written in, so vip_lv only chooses between them and is
    // not inserted.
    return gate == kFirstVipGate ? "VIP3以上玩家方可重置，是否立即充值？"
                                 : "VIP5以上玩家方可重置更多次数，是否立即充值？";
}

std::string singleResetGateLine(const Value& resetRow, bool flyUp) {
    return fillDesignText(flyUp ? "飞升%s级可重置" : "vip%s可重置",
                          {std::to_string(resetRow["vip_lv"].toInt(0))});
}

SweepAllRewards singleSweepAllRewards(const std::vector<SweepAllLine>& lines, bool flyUp) {
    SweepAllRewards out;
    for (const SweepAllLine& line : lines) {
        const Value row = worldRow(rewardTable(flyUp), Value(line.bid));
        std::vector<AwardCell> once;
        appendItemCells(once, row["rewards1"]);
        // The right column includes the free sweeps: a cell of 3 with 2 free and 1 buyable sweep
        // gives 6 on the left and 9 on the right. Equal items from different dungeons stay
        // separate cells.
        const int64_t all = sum(line.freeSweeps, line.buyableSweeps);
        for (const AwardCell& cell : once) {
            const int64_t left = product(cell.count, line.freeSweeps);
            const int64_t right = product(cell.count, all);
            if (left != 0) out.left.push_back({cell.id, left});
            if (right != 0) out.right.push_back({cell.id, right});
        }
        // The chance cells are added even when the line has no sweeps at all.
        appendItemCells(out.chance, row["rewards2"]);
    }
    return out;
}

}  // namespace config
