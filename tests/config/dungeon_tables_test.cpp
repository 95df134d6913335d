/*
 * Checks the config readers for dungeons, single dungeons, chapters, field bosses, idle hunting
 * and demon towers, partly on the shipped tables and partly on small tables built inside a test.
 * The readers take ids and levels but no table, so a test that needs its own rows must install
 * them with replaceTable or patch before it calls a reader. Numbers expected from shipped data are
 * written out, so a change of that data has to be repeated here. The tests at the end load
 * malformed modules and count what LogCapture collected, which makes the order of patch, capture
 * and first read part of what they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/boss_tables.h"
#include "config/chapter_tables.h"
#include "config/config_loader.h"
#include "config/dungeon_tables.h"
#include "config/dungeon_tower_tables.h"
#include "config/vip_single_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::AwardCell;
using engine::Key;
using engine::Value;

namespace {

// The faults the readers report as they read; the rows check of each load reports its own
// (with the module's file).
size_t readerFaults(const testing_support::LogCapture& log) {
    // The two sorts of report are told apart only by the text ".json): ", which the rows check's
    // lines contain. If that wording changes, the counts expected by the bad-input tests shift.
    const std::vector<std::string> errors = log.errors();
    return static_cast<size_t>(std::count_if(
        errors.begin(), errors.end(),
        [](const std::string& l) { return l.find(".json): ") == std::string::npos; }));
}

// Adds static builders for table rows to the config fixture. They only build values, except
// dungeons(), which installs a table that the readers then see.
class DungeonTablesTest : public testing_support::ConfigTest {
  protected:
    // A dungeon row with every field, the given ones set.
    static Value dungeon(int64_t bid, std::initializer_list<std::pair<const char*, Value>> set) {
        // A Value made by table() is a handle: const covers the handle, not the contents, so set()
        // works on it and the caller gets the filled table.
        const Value row = Value::table();
        // Every field is present from the start, so a test states only what it varies. A prev of 0
        // means the dungeon has no predecessor and is open.
        for (const char* f : {"team_confirm", "hard", "prev", "level_low", "count", "consume_tili",
                              "consume_gold", "coin", "role_exp", "hero_exp", "flag"})
            row.set(f, Value(0));
        row.set("dung_id", Value(bid));
        row.set("name", Value("副本" + std::to_string(bid)));
        row.set("desc", Value(""));
        row.set("type", Value(1));
        // With type_team 1 the reward cards can cost something; the card price test sets 2 to get
        // a team dungeon, where they are free.
        row.set("type_team", Value(1));
        for (const char* f : {"show_drop", "fan_pai_price", "open_time", "extra_condition"})
            row.set(f, Value::table());
        // The given fields go in last so that they replace the defaults above. Set earlier, they
        // would be overwritten by them.
        for (const auto& [k, v] : set)
            row.set(k, v);
        return row;
    }
    // One price entry in the form the fan_pai_price list holds. The card price test expects "gold"
    // to come back as code 1 and "coin" as code 2.
    static Value price(const char* asset, int64_t amount) {
        const Value p = Value::table();
        p.set("key", Value(asset));
        p.set("val", Value(amount));
        return p;
    }
    // Swaps the whole Dungeon table for the given rows, each keyed by its own dung_id. Bids not
    // listed have no row afterwards, and of two rows with the same dung_id the later one stays.
    static void dungeons(std::initializer_list<Value> rows) {
        const Value t = Value::table();
        for (const Value& r : rows)
            t.set(r["dung_id"].toInt(), r);
        replaceTable("Dungeon", t);
    }
    // Keeps the order and drops the kill data, so an expectation on the result is about the
    // sorting alone.
    static std::vector<int64_t> ids(const std::vector<config::BossEntry>& list) {
        std::vector<int64_t> out;
        for (const auto& e : list)
            out.push_back(e.bossId);
        return out;
    }
};

// ---------------------------------------------------------------- dungeon table

TEST_F(DungeonTablesTest, ShippedRowsCarryEveryField) {
    const Value rows = Config::get("Dungeon");
    EXPECT_EQ(rows.count(), 24u);
    rows.forEach([&](const Key& k, const Value& row) {
        // The key and dung_id hold the same bid twice. Readers look a row up by its key, so a
        // mismatch would make a row answer for another dungeon.
        EXPECT_EQ(row["dung_id"].toInt(), k.asInt());
        // Only absence fails here: an empty string, a 0 or an empty table is a valid value for a
        // field.
        for (const char* f :
             {"name", "desc", "type", "type_team", "team_confirm", "hard", "prev", "level_low",
              "count", "consume_tili", "consume_gold", "coin", "role_exp", "hero_exp", "flag",
              "show_drop", "fan_pai_price", "open_time", "extra_condition"})
            EXPECT_FALSE(row[f].isNil()) << k.asInt() << " " << f;
    });
    EXPECT_EQ(config::dungeonName(10001), "荒芜之地");
    EXPECT_EQ(config::dungeonDesc(10002), "南天门");
    EXPECT_EQ(config::dungeonType(20001), 3);
    // Lists are indexed from 1, so [1] is the first drop.
    EXPECT_EQ(rows[20001]["show_drop"][1].toInt(), 36090);
    EXPECT_EQ(rows[20001]["count"].toInt(), 1);
    // The team lobbies' rows: entered by a team leader.
    for (const int64_t bid : {60001, 65000, 80010, 80020}) {
        EXPECT_EQ(rows[bid]["team_confirm"].toInt(), 1) << bid;
        EXPECT_FALSE(config::dungeonDesc(bid).empty()) << bid;
    }
    // A find result of 0 means the description begins with this text.
    EXPECT_EQ(config::dungeonDesc(20001).find("1、普通模式一共10层"), 0u);
    // The line breaks in the description have to be real newline characters, not a backslash
    // followed by n.
    EXPECT_NE(config::dungeonDesc(20001).find("\n2、战斗失败2次，副本失败\n3、"),
              std::string::npos);
    // A bid without a row.
    EXPECT_EQ(config::dungeonDesc(99999), "");
    EXPECT_EQ(config::dungeonName(99999), "");
    EXPECT_FALSE(config::dungeonIsTeam(99999));
    // The kinds list the rows' bids.
    EXPECT_EQ(config::dungeonKindBids(1), (std::vector<int64_t>{10001, 10002, 10003, 10004}));
    // The kind is found by searching the kind lists for the bid, whereas dungeonType reads the
    // row. 0 stands for a bid in no list.
    EXPECT_EQ(config::dungeonKindOf(20001), 3);
    EXPECT_EQ(config::dungeonKindOf(10003), 1);
    EXPECT_EQ(config::dungeonKindOf(99999), 0);
    EXPECT_EQ(config::dungeonGroupMaxCount(1), 0);  // no group rows shipped
    // The three demon towers, by the names their screens title.
    EXPECT_EQ(config::dungeonName(40001), "镇妖塔");
    EXPECT_EQ(config::dungeonName(40002), "玲珑塔");
    EXPECT_EQ(config::dungeonName(40003), "通天塔");
    // Every bid of both single-dungeon lists has its row; a fly-up row names its fly-up level.
    for (const int64_t bid : config::vipSingleBids()) {
        // The type in the row and the list the bid stands in are stored separately, so both are
        // compared with the same number.
        EXPECT_EQ(config::dungeonType(bid), 10) << bid;
        EXPECT_EQ(config::dungeonKindOf(bid), 10) << bid;
    }
    for (const int64_t bid : config::flyUpSingleBids()) {
        EXPECT_EQ(config::dungeonType(bid), 19) << bid;
        // For the shipped rows the level is the bid's last digit: 70503 needs fly-up level 3.
        EXPECT_EQ(config::singleFlyUpLevel(bid), bid - 70500) << bid;
    }
}

TEST_F(DungeonTablesTest, EntryCheckByLevelThenStamina) {
    dungeons({dungeon(10001, {{"level_low", Value(14)}, {"consume_tili", Value(5)}})});
    struct Case {
        int64_t bid, level, stamina;
        config::DungeonEntryBlock block;
        const char* message;
    };
    using B = config::DungeonEntryBlock;
    // A value equal to the requirement passes and one less is refused: level 13 fails against 14,
    // stamina 4 against 5. The message quotes the requirement, not what the role has.
    const Case cases[] = {
        {10001, 13, 100, B::Level, "进入副本需要等级14"},
        {10001, 13, 0, B::Level, "进入副本需要等级14"},  // level is checked first
        {10001, 14, 4, B::Stamina, "进入副本需要体力5"},
        {10001, 14, 5, B::None, ""},  // both exactly at the requirement
        {99999, 1, 0, B::None, ""},   // no row: the server decides
    };
    for (const Case& c : cases) {
        const auto check = config::dungeonEntryCheck(c.bid, c.level, c.stamina);
        EXPECT_EQ(check.block, c.block) << c.bid << " " << c.level << " " << c.stamina;
        EXPECT_EQ(check.message, c.message);
    }
}

TEST_F(DungeonTablesTest, PassStateFollowsPrev) {
    // The rows form a chain, 1 to 4, each naming the one before it as prev.
    dungeons({dungeon(1, {}), dungeon(2, {{"prev", Value(1)}}), dungeon(3, {{"prev", Value(2)}}),
              dungeon(4, {{"prev", Value(3)}})});
    // Dungeon 4 counts as passed while its predecessor 3 does not. This separates the two ways to
    // be open: passed itself, or prev passed.
    const std::set<int64_t> passed = {1, 4};
    const config::DungeonPassed isPassed = [&](int64_t b) { return passed.contains(b); };
    EXPECT_TRUE(config::dungeonIsCross(1, isPassed));
    EXPECT_TRUE(config::dungeonIsCross(1, nullptr));  // prev 0: open with nothing passed
    EXPECT_TRUE(config::dungeonIsCross(2, isPassed));
    EXPECT_FALSE(config::dungeonIsCross(3, isPassed));
    EXPECT_TRUE(config::dungeonIsCross(4, isPassed));  // passed itself
    EXPECT_EQ(config::dungeonSourceState(3, isPassed), "未开启");
    EXPECT_EQ(config::dungeonSourceState(2, isPassed), "可进入");
    // The result is the last open bid of the list: 1 and 2 are open and 3 is not, which gives 2.
    // With nothing open it is 0.
    EXPECT_EQ(config::dungeonTopBid({1, 2, 3}, isPassed), 2);
    EXPECT_EQ(config::dungeonTopBid({3}, isPassed), 0);
    // A bid without a row is closed, unlike in dungeonEntryCheck, where it blocks nothing.
    EXPECT_FALSE(config::dungeonIsCross(99, isPassed));
}

TEST_F(DungeonTablesTest, RewardCardPrices) {
    const Value three = Value::array({price("gold", 10), price("gold", 20), price("coin", 500)});
    const Value gap = Value::table();  // entries 1 and 3 only
    gap.set(1, price("gold", 10));
    gap.set(3, price("gold", 30));
    dungeons({dungeon(1, {}), dungeon(2, {{"fan_pai_price", Value::array({price("gold", 20)})}}),
              dungeon(3, {{"fan_pai_price", three}}), dungeon(4, {{"fan_pai_price", gap}}),
              dungeon(5, {{"fan_pai_price", three}, {"type_team", Value(2)}})});
    struct Case {
        int64_t bid, turned;
        bool free;
        int64_t code, amount;
    };
    // turned is the number of cards already open and picks the price entry of the same number: row
    // 3 after one card costs entry 1, 10 gold, and after three cards entry 3, 500 coin. Where that
    // entry is absent, the nearest earlier one holds: row 4 after two cards has no entry 2 and
    // still costs 10.
    const Case cases[] =
        {
            {1, 0, true, 0, 0},    {1, 3, true, 0, 0},    // empty list: every card free
            {2, 0, true, 0, 0},                           // the first card is free
            {2, 1, false, 1, 20},  {2, 4, false, 1, 20},  // one entry prices every later card
            {3, 1, false, 1, 10},  {3, 2, false, 1, 20},
            {3, 3, false, 2, 500}, {3, 4, false, 2, 500},
            {3, 9, false, 2, 500},  // without entry 4 the price stays
            {4, 2, false, 1, 10},  {4, 3, false, 1, 30},
            {5, 2, true, 0, 0},  // a team dungeon never asks a price
            {99, 2, true, 0, 0},
        };
    for (const Case& c : cases) {
        const auto p = config::dungeonCardPrice(c.bid, c.turned);
        // The whole result is compared, so a free card must also carry code 0 and amount 0.
        EXPECT_EQ(p, (config::DungeonCardPrice{c.free, c.code, c.amount}))
            << c.bid << " after " << c.turned;
    }
    // The code picks the currency word, 1 for 元宝 and 2 for 铜币. A free card gives an empty text, as
    // there is nothing to confirm.
    EXPECT_EQ(config::dungeonCardConfirm(config::dungeonCardPrice(2, 1)), "是否花费20元宝翻牌？");
    EXPECT_EQ(config::dungeonCardConfirm(config::dungeonCardPrice(3, 3)), "是否花费500铜币翻牌？");
    EXPECT_EQ(config::dungeonCardConfirm(config::dungeonCardPrice(1, 1)), "");
}

TEST_F(DungeonTablesTest, KindsGroupedByLevelAndNearTheRole) {
    // level_low decides the group a row falls into and hard, from 1 to 3, its place within the
    // group. The rows 51 to 53 serve the level window further down.
    dungeons({dungeon(61, {{"level_low", Value(60)}, {"hard", Value(2)}}),
              dungeon(62, {{"level_low", Value(40)}, {"hard", Value(1)}}),
              dungeon(63, {{"level_low", Value(60)}, {"hard", Value(1)}}),
              dungeon(64, {{"level_low", Value(40)}, {"hard", Value(3)}}),
              dungeon(51, {{"level_low", Value(30)}}), dungeon(52, {{"level_low", Value(45)}}),
              dungeon(53, {{"level_low", Value(70)}})});
    // The kind lists must be replaced along with the rows: the readers take a kind's bids from
    // here and then look up level and difficulty in the Dungeon rows.
    const Value kinds = Value::table();
    kinds.set(7, Value::array({61, 62, 63, 64}));
    // This list is not in level order, so the results below show that the list's order is kept.
    kinds.set(5, Value::array({53, 51, 52}));
    replaceTable("DungeonTypeDung", kinds);
    const Value groups = Value::table();
    groups.set(7, Value(63));
    replaceTable("TypeGroup", groups);

    // Groups come in ascending level, and a bid sits at index hard - 1. At level 40, 62 has hard 1
    // and 64 has hard 3, so the middle place stays 0.
    const auto levels = config::dungeonLevelGroups(7);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].levelLow, 40);
    EXPECT_EQ(levels[0].bids, (std::array<int64_t, 3>{62, 0, 64}));
    EXPECT_EQ(levels[1].levelLow, 60);
    EXPECT_EQ(levels[1].bids, (std::array<int64_t, 3>{63, 61, 0}));
    EXPECT_EQ(config::dungeonGroupBid(7), 63);
    // Kind 7 can only come from the list above, as the row itself still has the builder's type 1.
    EXPECT_EQ(config::dungeonKindOf(64), 7);

    // Role level 35 keeps the rows at 30 and 45 and drops the one at 70; level 60 keeps 70 too. So
    // 10 levels above the role is still near, and rows below it stay in, even 30 levels down. At
    // level 10 the lowest row is 20 above, nothing is near, and the list's first bid is given
    // instead.
    EXPECT_EQ(config::dungeonBidsNearLevel(5, 35), (std::vector<int64_t>{51, 52}));
    EXPECT_EQ(config::dungeonBidsNearLevel(5, 60), (std::vector<int64_t>{53, 51, 52}));
    EXPECT_EQ(config::dungeonBidsNearLevel(5, 10), (std::vector<int64_t>{53}));  // none: the first
    // The fallback needs a list to take a first bid from; a kind without one gives an empty
    // result.
    EXPECT_TRUE(config::dungeonBidsNearLevel(8, 10).empty());
}

// ---------------------------------------------------------------- single dungeons

TEST_F(DungeonTablesTest, SingleDungeonRowsOfBothSets) {
    EXPECT_EQ(config::vipSingleBids(),
              (std::vector<int64_t>{70001, 70002, 70003, 70004, 70005, 70006, 70007}));
    EXPECT_EQ(config::flyUpSingleBids(), (std::vector<int64_t>{70501, 70502, 70503, 70504, 70505}));
    EXPECT_TRUE(config::isFlyUpSingle(70503));
    EXPECT_FALSE(config::isFlyUpSingle(70003));
    // flyUp chooses the set in all of these readers, so it has to agree with the list the bid came
    // from.
    for (const bool flyUp : {false, true}) {
        for (const int64_t bid : flyUp ? config::flyUpSingleBids() : config::vipSingleBids()) {
            EXPECT_EQ(config::singleShowItems(bid, flyUp).size(), 1u) << bid;
            EXPECT_NE(config::singleShowBoss(bid, flyUp), 0) << bid;
            // 480 seconds and a price of 2 are shared by all rows of both sets; the totals and one
            // of the speed-up cases in the next test build on these figures.
            EXPECT_EQ(config::singleSweep(bid, flyUp).sweepTime, 480) << bid;
            EXPECT_EQ(config::singleSweep(bid, flyUp).price, 2) << bid;
        }
    }
    EXPECT_EQ(config::singleShowItems(70505, true), std::vector<int64_t>{27300});
    EXPECT_EQ(config::singleShowBoss(70007, false), 12712);
    // Looked up in the other set, or without a row: nothing.
    EXPECT_TRUE(config::singleShowItems(70505, false).empty());
    EXPECT_EQ(config::singleShowBoss(70505, false), 0);
    EXPECT_EQ(config::singleSweep(99999, false).sweepTime, 0);
    EXPECT_EQ(config::singleSweep(99999, true).price, 0);
}

TEST_F(DungeonTablesTest, SweepTimesAndSpeedUpCosts) {
    struct Case {
        int64_t secondsLeft, price, cost;
    };
    // The price is charged per started minute: 61 s are two minutes, so 2 × 2 = 4, and 479 s at 3
    // are eight minutes, so 24. No time left, or a negative time, costs nothing. At INT64_MAX
    // seconds, rounding up by first adding 59 would overflow, so the minutes have to be formed by
    // dividing first.
    const Case cases[] = {{0, 2, 0},
                          {-5, 2, 0},
                          {1, 2, 2},
                          {59, 2, 2},
                          {60, 2, 2},
                          {61, 2, 4},
                          {480, 2, 16},
                          {479, 3, 24},
                          {90, 0, 0},
                          // ceil(INT64_MAX / 60) × 2, and a product past 64 bits held
                          {INT64_MAX, 2, 307445734561825862},
                          {600, INT64_MAX / 2, INT64_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(config::singleSweepSpeedUpCost(c.secondsLeft, c.price), c.cost)
            << c.secondsLeft << " s at " << c.price;
    // The sum of the rows' own times, here 3 × 480.
    EXPECT_EQ(config::singleSweepTotalTime({70001, 70002, 70007}, false), 1440);
    EXPECT_EQ(config::singleSweepTotalTime({70501, 99999}, true), 480);  // no row sweeps in 0 s
}

TEST_F(DungeonTablesTest, ResetsAndEntries) {
    // The VIP rows and the fly-up rows: buy_times 1 and 2.
    EXPECT_EQ(config::singleResetCount(false), 2);
    EXPECT_EQ(config::singleResetCount(true), 2);
    // The first argument is the number of the reset, counted from 1, so 0 and anything past the
    // last row give nil.
    EXPECT_EQ(config::singleResetRow(1, false)["price"].toInt(), 25);
    EXPECT_EQ(config::singleResetRow(2, false)["vip_lv"].toInt(), 5);
    EXPECT_EQ(config::singleResetRow(2, true)["price"].toInt(), 30);
    EXPECT_TRUE(config::singleResetRow(3, false).isNil());
    EXPECT_TRUE(config::singleResetRow(0, true).isNil());

    // The fly-up level is the val of the first extra_condition entry. The row built here says 4,
    // in place of the shipped 1.
    const Value needs = Value::table();
    needs.set("val", Value(4));
    dungeons({dungeon(70001, {{"count", Value(1)}}),
              dungeon(70501, {{"count", Value(2)}, {"extra_condition", Value::array({needs})}})});
    EXPECT_EQ(config::singleFlyUpLevel(70501), 4);
    // 0 covers both an empty extra_condition, as the builder leaves it for 70001, and a bid
    // without a row, as 70502 is after the replacement.
    EXPECT_EQ(config::singleFlyUpLevel(70001), 0);
    EXPECT_EQ(config::singleFlyUpLevel(70502), 0);
    struct Case {
        int64_t bid, made, resets, extra;
        bool flyUp;
        int64_t owned, left, resetsLeft, nextPrice;  // nextPrice 0: none
    };
    // A reset grants the row's full count again, so owned = count × (1 + resets) + extra. For
    // 70501 with count 2 and one reset that is 2 × 2 + 0 = 4, and one entry made leaves 3. The
    // next price comes from reset row resets + 1, and resetsLeft is the number of reset rows minus
    // the resets used.
    const Case cases[] = {
        {70001, 0, 0, 0, false, 1, 1, 2, 25},
        {70001, 1, 0, 0, false, 1, 0, 2, 25},
        {70001, 2, 1, 0, false, 2, 0, 1, 25},
        {70001, 3, 2, 0, false, 3, 0, 0, 0},   // after the second reset: used up
        {70001, 5, 0, 0, false, 1, 0, 2, 25},  // never below 0
        {70001, 1, 0, 2, false, 3, 2, 2, 25},  // extra entries of a diamond VIP
        {70501, 1, 1, 0, true, 4, 3, 1, 30},
        {99999, 0, 0, 0, false, 0, 0, 2, 25},  // no row: no entries
    };
    for (const Case& c : cases) {
        const auto e = config::singleEntries(c.bid, c.made, c.resets, c.extra, c.flyUp);
        EXPECT_EQ(e.owned, c.owned) << c.bid << " made " << c.made << " resets " << c.resets;
        EXPECT_EQ(e.left, c.left) << c.bid << " made " << c.made << " resets " << c.resets;
        EXPECT_EQ(e.resetsLeft, c.resetsLeft) << c.bid << " resets " << c.resets;
        // Once the resets are used up nextReset is nil, and its price then reads as the default 0.
        EXPECT_EQ(e.nextReset["price"].toInt(0), c.nextPrice) << c.bid << " resets " << c.resets;
    }
}

TEST_F(DungeonTablesTest, ResetGatesAndTexts) {
    const Value vip3 = config::singleResetRow(1, false);
    const Value vip5 = config::singleResetRow(2, false);
    const Value fly5 = config::singleResetRow(2, true);
    // The gate opens at exactly the level in the row's vip_lv: 2 is refused and 3 is allowed for
    // the first reset.
    EXPECT_FALSE(config::singleResetAllowed(vip3, 2));
    EXPECT_TRUE(config::singleResetAllowed(vip3, 3));
    EXPECT_FALSE(config::singleResetAllowed(vip5, 4));
    // A nil row means there is no further reset to buy, so even a high level is refused.
    EXPECT_FALSE(config::singleResetAllowed(Value(), 99));
    // The wording depends on the row as well as on the set: the first VIP reset asks for the level
    // to reset at all, the second to reset more often.
    EXPECT_EQ(config::singleResetRefusal(vip3, false), "VIP3以上玩家方可重置，是否立即充值？");
    EXPECT_EQ(config::singleResetRefusal(vip5, false),
              "VIP5以上玩家方可重置更多次数，是否立即充值？");
    // The fly-up set is gated by the fly-up level, although the field is named vip_lv.
    EXPECT_EQ(config::singleResetRefusal(fly5, true),
              "<div fontcolor=#FF00FF00>飞升5级</div>以上玩家方可重置,是否前往飞升？");
    EXPECT_EQ(config::singleResetGateLine(vip5, false), "vip5可重置");
    EXPECT_EQ(config::singleResetGateLine(fly5, true), "飞升5级可重置");
    EXPECT_EQ(config::singleResetConfirm(fly5),
              "是否花费<div fontcolor=#FFFF00>30</div>元宝重置进入次数？");
}

TEST_F(DungeonTablesTest, SweepAllRewardColumns) {
    // Each entry is a bid, its free sweeps and its further sweeps. The left column counts the free
    // ones, the right column both: 70001 yields 3 of item 25327 per sweep, so 2 × 3 = 6 on the
    // left and (2 + 1) × 3 = 9 on the right. The chance column lists an item once with amount 1,
    // however many sweeps there are.
    const auto vip = config::singleSweepAllRewards({{70001, 2, 1}, {70002, 0, 2}}, false);
    EXPECT_EQ(vip.left, (std::vector<AwardCell>{{25327, 6}}));  // 70002 has no free sweep
    EXPECT_EQ(vip.right, (std::vector<AwardCell>{{25327, 9}, {25367, 6}}));
    EXPECT_EQ(vip.chance, (std::vector<AwardCell>{{25325, 1}, {25365, 1}}));
    const auto fly = config::singleSweepAllRewards({{70505, 1, 0}, {99999, 3, 3}}, true);
    EXPECT_EQ(fly.left, (std::vector<AwardCell>{{36173, 1}, {27301, 1}}));
    // With no further sweeps the two columns are equal. The bid without a row adds nothing to
    // either, in spite of its counts.
    EXPECT_EQ(fly.right, fly.left);
    EXPECT_EQ(fly.chance, (std::vector<AwardCell>{{27300, 1}, {27302, 1}}));
}

// ---------------------------------------------------------------- chapters

TEST_F(DungeonTablesTest, ChapterStarsAndBoxes) {
    struct Case {
        int64_t chapter;
        bool easy;
        int64_t total;
    };
    for (const Case& c : {Case{1, true, 9}, Case{1, false, 9}, Case{2, true, 9}, Case{3, true, 12},
                          Case{3, false, 12}})
        EXPECT_EQ(config::chapterTotalStar(c.chapter, c.easy), c.total) << c.chapter;
    // Box stars are unique per mode; the second box of chapters 1 and 2 opens at exactly 9.
    EXPECT_EQ(config::chapterBox(2, true, 9)["val"][1][2].toInt(), 2000);
    EXPECT_EQ(config::chapterBox(1, false, 5)["val"][2][1].toInt(), 2);
    // A box is found by its exact star number; 8 does not fall back to a lower box or on to the
    // one at 9.
    EXPECT_TRUE(config::chapterBox(1, true, 8).isNil());

    const Value chapters = Config::get("Chapter");
    const Value joined = Config::get("ChapterDung");
    ASSERT_EQ(chapters.size(), 3);
    for (int64_t id = 1; id <= 3; ++id) {
        const Value c = chapters[id];
        EXPECT_EQ(c["chapter_id"].toInt(), id);
        // Normal and elite dungeons pair up by index, and ChapterDung holds both lists one after
        // the other: with three dungeons, 1 to 3 are normal and 4 to 6 elite. ChapterPos has one
        // place per pair.
        const int64_t n = c["normal_dung"].size();
        EXPECT_EQ(joined[id].size(), 2 * n);
        EXPECT_EQ(Config::get("ChapterPos")[id].size(), n);
        for (int64_t i = 1; i <= n; ++i) {
            EXPECT_EQ(c["elite_dung"][i].toInt(), c["normal_dung"][i].toInt() + 200);
            EXPECT_EQ(joined[id][i].toInt(), c["normal_dung"][i].toInt());
            EXPECT_EQ(joined[id][n + i].toInt(), c["elite_dung"][i].toInt());
        }
        EXPECT_EQ(config::chapterTotalStar(id, true), 3 * n);  // three stars per dungeon
    }

    // A mode without boxes and a chapter without a record have no stars.
    const Value empty = Value::table();
    empty.set(1, Value::table());
    // Indexing returns a handle to the stored table, so this set() changes the table inside empty.
    empty[1].set("star_normal_info", Value::table());
    replaceTable("Chapter", empty);
    EXPECT_EQ(config::chapterTotalStar(1, true), 0);
    // Opened just before the read of chapter 7, so the line looked for below comes from that read.
    testing_support::LogCapture log;
    EXPECT_EQ(config::chapterTotalStar(7, true), 0);
    EXPECT_TRUE(log.contains("Chapter[7]"));
}

TEST_F(DungeonTablesTest, SecondChapterSystemStages) {
    EXPECT_EQ(Config::get("Chapter2Constant")["open_lev"].toInt(), 103);
    EXPECT_EQ(Config::get("Chapter2Ids").size(), 6);
    EXPECT_EQ(Config::get("Chapter2")[105]["role_lev"].toInt(), 113);
    EXPECT_EQ(Config::get("Chapter2")[106]["background"].textRef(), "bg_106");
    // The chain of chapter 101 runs 10001 to 10007.
    int64_t sub = 10001;
    // 0 marks both ends of the chain: the first stage has pre_sub_id 0, and the last one's
    // next_sub_id of 0 is checked after the loop.
    int64_t prev = 0;
    for (int64_t index = 1; index <= 7; ++index) {
        const Value stage = config::chapter2Stage(101, sub);
        // Stops the test at a broken link, as the next id is taken from this stage and the
        // remaining rounds would only repeat the failure.
        ASSERT_TRUE(stage.isTable()) << sub;
        EXPECT_EQ(stage["index"].toInt(), index);
        EXPECT_EQ(stage["pre_sub_id"].toInt(), prev);
        EXPECT_EQ(stage["diff_sub_id"].toInt(), sub + 10000);
        EXPECT_EQ(stage["mon_bid"].toInt(), 13799 + index);
        EXPECT_EQ(stage["assets"][1][2].toInt(), index == 7 ? 312 : 240);
        EXPECT_EQ(stage["show_items"][1][1].toInt(), 38999 + index);
        prev = sub;
        sub = stage["next_sub_id"].toInt();
    }
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(config::chapter2Stage(101, 10001)["name"].textRef(), "普通第一关");
    EXPECT_EQ(config::chapter2Stage(101, 10007)["name"].textRef(), "普通第七关");
    // A stage is looked up within its chapter, so an id of chapter 101 is not found under 102.
    EXPECT_TRUE(config::chapter2Stage(102, 10001).isNil());
    const Value stars = Config::get("StarReward")[10001];
    EXPECT_EQ(stars[1]["assets"][1][2].toInt(), 50000);
    EXPECT_EQ(stars[2]["items"][1][2].toInt(), 10);
}

// ---------------------------------------------------------------- field bosses, idle hunting

TEST_F(DungeonTablesTest, BossListOrder) {
    using E = config::BossEntry;
    struct Case {
        std::vector<E> list;
        int64_t role, world;
        std::vector<int64_t> order;
    };
    // An entry is the boss id, its kills and whether it is dead now, false if left out. In the
    // first case 19153 has no kills and still comes last: player_lev decides first, and kills only
    // order bosses of the same level.
    const Case cases[] = {
        // player_lev ascending, then kills ascending inside equal levels
        {{{19153, 0}, {19150, 3}, {19151, 1}}, 50, 40, {19151, 19150, 19153}},
        // killed bosses move to the end in their order
        {{{19153, 0}, {19150, 3, true}, {19151, 1}}, 50, 40, {19151, 19153, 19150}},
        // a boss locked by the world level sorts behind the open ones
        {{{19153, 0}, {19150, 5}}, 50, 32, {19150, 19153}},
        // and one locked by the role level too
        {{{19154, 0}, {19152, 0}}, 35, 40, {19152, 19154}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(config::bossSortedList(c.list, c.role, c.world)), c.order);

    // world_lev descending breaks ties of player_lev; a locked low-level boss still goes last.
    const Value bosses = Value::table();
    // Fills bosses through the reference it captures, so all rows must be added before
    // replaceTable makes them the Boss table.
    const auto boss = [&](int64_t id, int64_t player, int64_t world) {
        const Value row = Value::table();
        row.set("boss_id", Value(id));
        row.set("player_lev", Value(player));
        row.set("world_lev", Value(world));
        bosses.set(id, row);
    };
    boss(1, 20, 50);
    boss(2, 40, 30);
    boss(3, 40, 35);
    replaceTable("Boss", bosses);
    // Everything is open at world level 60: boss 1 leads with player level 20, then 3 comes before
    // 2 because 35 is above 30. At world level 35 boss 1, which needs 50, is locked and drops to
    // the end, while boss 3 is open at exactly its level.
    EXPECT_EQ(ids(config::bossSortedList({{1, 0}, {2, 0}, {3, 0}}, 60, 60)),
              (std::vector<int64_t>{1, 3, 2}));
    EXPECT_EQ(ids(config::bossSortedList({{1, 0}, {2, 0}, {3, 0}}, 60, 35)),
              (std::vector<int64_t>{3, 2, 1}));
}

TEST_F(DungeonTablesTest, ListedBossWithoutARowGoesLastAndIsReportedOnce) {
    testing_support::LogCapture log;
    const std::vector<config::BossEntry> list = {{19150, 2}, {77777, 0}, {19151, 0}};
    // The second round has to give the same order and add no error, since the absent row is
    // reported only the first time.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ids(config::bossSortedList(list, 50, 50)),
                  (std::vector<int64_t>{19151, 19150, 77777}));
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.contains("Boss[77777]"));
    // Without a row there is no level to reach, so the boss counts as locked at any role and world
    // level.
    EXPECT_TRUE(config::bossLocked(77777, 999, 999));
}

TEST_F(DungeonTablesTest, BossTexts) {
    EXPECT_EQ(config::bossLevelGateText(19150),
              "<div fontcolor=#666d72>需要角色<div fontcolor=#ff0000>34</div>级</div>");
    EXPECT_EQ(config::bossWorldGateText(19153), "世界等级<div fontcolor=#ff0000>35</div>级开启");
    EXPECT_EQ(config::bossDetailsTitle(19154), "牛魔王首领  40级");
    const Value b = config::bossRow(19155);
    EXPECT_EQ(b["face_res"].textRef(), "H33100");
    EXPECT_EQ(b["drop_show"].size(), 6);
    EXPECT_EQ(b["first_kill_award"][1].toInt(), 30081);
    EXPECT_EQ(config::bossRow(19152)["drop_show"][2][1].toInt(), 36084);
}

TEST_F(DungeonTablesTest, HuntingBandsOffered) {
    struct Case {
        int64_t level;
        std::vector<int64_t> bands;
        int64_t recommended, page;
    };
    const std::vector<int64_t> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The offer ends one band past the role's own: level 40 is in band 2 and is offered 3 as well.
    // A page holds four cards, so the opening page is (band - 1) / 4 + 1, which puts band 11 on
    // page 3. Outside all bands recommended is 0, and the page is the first one for a low role and
    // the last one for a high role.
    const Case cases[] = {
        {20, {1}, 0, 1},  // below the first band: only the first
        {25, {1, 2}, 1, 1},
        {40, {1, 2, 3}, 2, 1},
        {64, {1, 2, 3, 4, 5}, 4, 1},
        {65, {1, 2, 3, 4, 5, 6}, 5, 2},  // band 5 is the first card of page 2
        {134, all, 11, 3},
        {135, all, 0, 3},  // above every band: all eleven
    };
    for (const Case& c : cases) {
        const auto offer = config::huntingOffer(c.level);
        EXPECT_EQ(offer.bands, c.bands) << c.level;
        EXPECT_EQ(offer.recommended, c.recommended) << c.level;
        EXPECT_EQ(offer.openingPage, c.page) << c.level;
    }
    // Level 40 belongs to band 2, so the band above it warns and its own does not.
    EXPECT_TRUE(config::huntingBandNeedsWarning(3, 40));
    EXPECT_FALSE(config::huntingBandNeedsWarning(2, 40));

    struct Fengmo {
        int64_t role, world, band;
    };
    // The level looked up is the lower of the role level and the world level plus 4. Role 40 alone
    // would be in band 2, but world level 30 caps it at 34, which is band 1.
    for (const Fengmo& f : {Fengmo{20, 100, 1},  // below every band: the first
                            Fengmo{60, 50, 3},   // min(60, 54) = 54
                            Fengmo{40, 30, 1},   // 34
                            Fengmo{134, 200, 11}, Fengmo{200, 300, 11}})  // above: the last
        EXPECT_EQ(config::huntingBandForFengmo(f.role, f.world), f.band)
            << f.role << "/" << f.world;
}

TEST_F(DungeonTablesTest, HuntingMaps) {
    const Value bands = Config::get("GuajiInfo");
    ASSERT_EQ(bands.size(), 11);
    for (int64_t i = 1; i <= 11; ++i) {
        EXPECT_TRUE(config::isAutomateScene(bands[i]["map_bid"].toInt())) << i;
        // Each band starts one level after the previous one ends, so no level falls between two
        // bands or into both. Band 1 has no predecessor to compare with.
        if (i > 1) {
            EXPECT_EQ(bands[i]["lev_l"].toInt(), bands[i - 1]["lev_r"].toInt() + 1);
        }
    }
    EXPECT_EQ(Config::get("GuajiMapList").size(), 16);
    EXPECT_TRUE(config::isAutomateScene(10056));
    EXPECT_FALSE(config::isAutomateScene(10055));
    // The fangyao list is the hunting list's first eleven maps.
    const Value fangyao = Config::get("fangyao")["map_list"];
    ASSERT_EQ(fangyao.size(), 11);
    for (int64_t i = 1; i <= 11; ++i)
        EXPECT_EQ(fangyao[i].toInt(), Config::get("GuajiMapList")[i].toInt());
    EXPECT_EQ(bands[7]["show"].size(), 5);
    EXPECT_EQ(bands[7]["show"][5].toInt(), 32000);
}

// ---------------------------------------------------------------- demon towers

TEST_F(DungeonTablesTest, TowerFloors) {
    EXPECT_EQ(config::towerFloorCount(), 9);
    // One floor count serves all three towers, so the other two tables must have as many floors as
    // it says.
    for (const char* t : {"DungeonTowerHard", "DungeonTowerVeryHard"})
        EXPECT_EQ(Config::get(t).size(), 9) << t;
    EXPECT_EQ(config::towerFloor(40001, 1)["boss"][1].toInt(), 18201);
    EXPECT_EQ(config::towerFloor(40003, 9)["boss"][1].toInt(), 18462);
    EXPECT_EQ(config::towerFloor(40002, 7)["map_bid"].toInt(), 22006);
    // Nil for an unknown tower as well as for a floor outside 1 to 9.
    EXPECT_TRUE(config::towerFloor(40004, 1).isNil());
    EXPECT_TRUE(config::towerFloor(40001, 10).isNil());
    EXPECT_TRUE(config::towerFloor(40001, 0).isNil());

    EXPECT_EQ(config::towerSideTitle(40001, 3), "镇妖塔-第三层");  // no Dungeon row shipped
    // The row gives 40002 a different name, which shows that the title follows the Dungeon row
    // when there is one.
    dungeons({dungeon(40002, {{"name", Value("玲珑宝塔")}})});
    EXPECT_EQ(config::towerSideTitle(40002, 9), "玲珑宝塔-第九层");
    // After the replacement 40003 has no row, yet its title still has the tower's name. The title
    // does not need a floor record either, as floor 10 has none.
    EXPECT_EQ(config::towerRewardTitle(40003, 10), "通天塔第十层 - 首次通过奖励");

    // Rewards are pairs of item id and amount, compared in order.
    EXPECT_EQ(config::towerFirstPassRewards(40001, 9),
              (std::vector<AwardCell>{{35042, 2}, {2, 320000}}));
    EXPECT_EQ(config::towerFirstPassRewards(40003, 1),
              (std::vector<AwardCell>{{35042, 1}, {3, 4000}}));
    EXPECT_TRUE(config::towerFirstPassRewards(50000, 1).empty());

    EXPECT_TRUE(config::towerHasNextFloor(8));
    EXPECT_FALSE(config::towerHasNextFloor(9));
    const auto passage = config::towerNextPassage(40002, 1);
    // The result may be empty, as it is for the last floor, so it must be checked before the
    // fields are read through it.
    ASSERT_TRUE(passage);
    EXPECT_EQ(passage->elementId, 10302);
    EXPECT_EQ(passage->x, 73);
    EXPECT_EQ(passage->y, 6);
    EXPECT_FALSE(config::towerNextPassage(40002, 9));
}

TEST_F(DungeonTablesTest, TowerDropListSkipsItemsWithoutARecord) {
    EXPECT_TRUE(config::towerDropItems(40001, 4).empty());  // 35041, 35042: no item rows yet
    // This is a handle to the loaded table itself, so the change below reaches towerDropItems
    // without replaceTable. Tower 40001 reads this table.
    const Value floors = Config::get("DungeonTower");
    floors[1].set("drop_show", Value::array({35041, 10001, 10003}));
    // 35041 has no item record and is left out; the others keep their order.
    EXPECT_EQ(config::towerDropItems(40001, 1), (std::vector<int64_t>{10001, 10003}));
    EXPECT_TRUE(config::towerDropItems(40009, 1).empty());
}

// ---------------------------------------------------------------- bad input

TEST_F(DungeonTablesTest, WrongShapesReadAsAbsentAndAreReportedOnce) {
    patch("config/config_dungeon_new", R"({"Dungeon": {"10001": 5, "10002": {"name": "x"}},
        "DungeonTypeDung": 3, "VipSingleGold": [7, {"price": 1}]})");
    // The capture starts after the patch and is still expected to hold the load's own reports, so
    // the module is loaded by the first read below. A reader called before this line would take
    // those reports out of the log.
    testing_support::LogCapture log;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(config::dungeonName(10001), "");
        // A row that is not a table is treated like an absent one and does not block entry.
        EXPECT_EQ(config::dungeonEntryCheck(10001, 1, 0).block, config::DungeonEntryBlock::None);
        EXPECT_TRUE(config::dungeonKindBids(1).empty());
        EXPECT_EQ(config::dungeonKindOf(10001), 0);
        // A row missing its fields gives the defaults.
        EXPECT_EQ(config::dungeonEntryCheck(10002, 0, 0).block, config::DungeonEntryBlock::None);
        EXPECT_TRUE(config::dungeonCardPrice(10002, 3).free);
        EXPECT_EQ(config::singleResetCount(false), 0);
        EXPECT_TRUE(config::singleResetRow(1, false).isNil());
    }
    // One report for Dungeon[10001] and one for DungeonTypeDung, although the loop read both
    // twice.
    EXPECT_EQ(readerFaults(log), 2u);
    EXPECT_TRUE(log.contains("Dungeon[10001]"));
    EXPECT_TRUE(log.contains("DungeonTypeDung is a integer"));
    // The load reported the row without the fields the readers read.
    EXPECT_TRUE(log.contains("Dungeon[10002] has no dung_id")) << log.errors().size();
    // The lists the cards index (drop preview, the fly-up level) are named too.
    EXPECT_TRUE(log.contains("Dungeon[10002] has no extra_condition"));
    EXPECT_TRUE(log.contains("Dungeon[10002] has no show_drop"));

    // A module that does not parse: reported once with where, readers quiet.
    patch("config/config_boss", "{\"Boss\": {\n \"19150\": }");
    testing_support::LogCapture log2;
    EXPECT_EQ(ids(config::bossSortedList({{19150, 0}}, 50, 50)), std::vector<int64_t>{19150});
    // Name and level fall back to an empty text and 0, which leaves only the two spaces and the
    // level suffix of the title.
    EXPECT_EQ(config::bossDetailsTitle(19150), "  0级");
    EXPECT_TRUE(log2.contains("config_boss"));
    // The value is absent right after the key on the second line of the patched text, and the
    // report has to name that line.
    EXPECT_TRUE(log2.contains("line 2"));
}

TEST_F(DungeonTablesTest, FaultsAreReportedAgainAfterTheModuleReloads) {
    patch("config/config_dungeon_new", R"({"Dungeon": {"10001": 5}})");
    testing_support::LogCapture log;
    // The returned names are not needed here; the calls are made for the report they cause. The
    // second one must stay quiet.
    config::dungeonName(10001);
    config::dungeonName(10001);
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_boss"));
    config::dungeonName(10001);
    EXPECT_EQ(readerFaults(log), 1u);  // another module's load changes nothing
    // Loading the module again clears what was already reported for it, so the same bad row counts
    // once more.
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_dungeon_new"));
    config::dungeonName(10001);
    EXPECT_EQ(readerFaults(log), 2u);
}

}  // namespace
