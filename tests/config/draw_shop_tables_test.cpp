/*
 * Checks the pricing, limit, reward and text lookups of the recharge, investment, auction, dice,
 * draw and wish screens. The tests call the config helpers with values at or near their limits and
 * compare the results with the shipped tables, and several tests walk raw tables to confirm that
 * they agree with one another. Where a fallback is at stake, the test patches a module's JSON
 * before its first lookup, because the helpers must cope with missing keys, wrong types and zero
 * limits. Table indexes start at 1 unless a table has its own keys, while C++ vectors returned by
 * helpers start at 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/auction_tables.h"
#include "config/big_rich_tables.h"
#include "config/config_loader.h"
#include "config/crowd_lottery_tables.h"
#include "config/ernie_tables.h"
#include "config/every_charge_tables.h"
#include "config/global_wish_tables.h"
#include "config/golden_tower_tables.h"
#include "config/holiday_util_tables.h"
#include "config/invest_tables.h"
#include "config/order_mission_tables.h"
#include "config/turntable_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::AwardCell;
using engine::Key;
using engine::Value;

namespace {

using Cells = std::vector<AwardCell>;

// Adds nothing to ConfigTest; it gives these tests a suite name and access to patch.
class DrawShopTablesTest : public testing_support::ConfigTest {};

// ---------------------------------------------------------------- daily recharge and plans

TEST_F(DrawShopTablesTest, DailyRechargeTiers) {
    EXPECT_EQ(config::everyChargeTierGold("normal", 1), 60);
    EXPECT_EQ(config::everyChargeTierGold("normal", 7), 25000);
    EXPECT_EQ(config::everyChargeTierGold("udra", 6), 20000);
    // A tier past the seventh and a column that does not exist both read as 0 gold.
    EXPECT_EQ(config::everyChargeTierGold("udra", 8), 0);
    EXPECT_EQ(config::everyChargeTierGold("en", 1), 0);
    for (const char* column : {"normal", "udra"}) {
        const Value gold = Config::get("TypeGold")[column];
        // Tiers must rise strictly in price, so the walk starts at 2 and compares each tier with
        // the one before it.
        for (int64_t t = 2; t <= 7; ++t)
            EXPECT_GT(gold[t].toInt(), gold[t - 1].toInt());
        EXPECT_EQ(Config::get("AllType")[column].size(), 14);
    }
    // The columns do not share their days: normal has day 1 but not 3, and udra lacks day 1.
    EXPECT_TRUE(config::everyChargeDay("normal", 3).isNil());
    EXPECT_TRUE(config::everyChargeDay("udra", 1).isNil());
    const Value day1 = config::everyChargeDay("normal", 1);
    // The rows below index up to tier 7, so a wrong count ends the test here.
    ASSERT_EQ(day1.size(), 7);
    // Tier 1: three items, then 80000 coins (asset code 2); the coupons are not shown.
    EXPECT_EQ(config::everyChargeRewardRow(day1[1], 1),
              (Cells{{36006, 2}, {25327, 2}, {38020, 1}, {2, 80000}}));
    EXPECT_EQ(config::everyChargeRewardRow(day1[2], 1).size(), 4u);  // coin 0: no coin cell
    // The answer depends on both arguments: tier 6 is highlighted for 1 but not for 2, while tier
    // 7 is highlighted for 2.
    EXPECT_TRUE(config::everyChargeHighlighted(day1[7], 2));
    EXPECT_FALSE(config::everyChargeHighlighted(day1[6], 2));
    EXPECT_TRUE(config::everyChargeHighlighted(day1[6], 1));
    EXPECT_EQ(config::everyChargeDay("normal", 2)[7]["item"][2][2].toInt(), 12);
}

TEST_F(DrawShopTablesTest, SeniorItemByCareer) {
    const Value tier = Value::table();
    // In a senior row the first two numbers are the item and its count, and the fourth is the
    // career it is meant for.
    const Value senior = Value::array({Value::array({Value(501), Value(1), Value(1), Value(2)}),
                                       Value::array({Value(502), Value(1), Value(1), Value(3)})});
    tier.set("senior_item", senior);
    tier.set("item", Value::array({Value::array({Value(9), Value(4), Value(1)})}));
    tier.set("coin", Value(0));
    tier.set("distinguish_career", Value(1));
    // Career 3 matches the second senior row, so 502 comes first and the common item follows. A
    // coin amount of 0 adds no cell.
    EXPECT_EQ(config::everyChargeRewardRow(tier, 3), (Cells{{502, 1}, {9, 4}}));
    // No senior row is meant for career 5, so the senior cell is left out and the common item
    // remains.
    EXPECT_EQ(config::everyChargeRewardRow(tier, 5), (Cells{{9, 4}}));
    // With the distinction off, the first senior row serves whatever career is asked for, here 501
    // for career 5. The row is changed in place, and the next lookup reads it again.
    tier.set("distinguish_career", Value(0));
    EXPECT_EQ(config::everyChargeRewardRow(tier, 5), (Cells{{501, 1}, {9, 4}}));
}

TEST_F(DrawShopTablesTest, InvestmentTotalsMatchTheirRewards) {
    EXPECT_EQ(config::investDays("normal", 7), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
    // An unknown plan type gives an empty list, so loops over days or levels simply do nothing.
    EXPECT_TRUE(config::investDays("normal", 2).empty());
    EXPECT_EQ(config::investLevels(3), (std::vector<int64_t>{25, 35, 45, 55, 65, 75}));
    EXPECT_TRUE(config::investLevels(2).empty());
    EXPECT_TRUE(config::investTotal(2, "udra").empty());
    EXPECT_TRUE(config::investTotal(3, "udra").empty());
    EXPECT_EQ(config::investTotal(7, "normal"), (Cells{{1, 2350}, {2, 1500000}}));
    // Each total is the sum of the plan's rewards in the same column.
    for (const int64_t type : {7, 8})
        for (const char* column : {"normal", "udra"}) {
            // Started afresh for each type and column, so amounts from one plan do not leak into
            // the next.
            std::map<int64_t, int64_t> sum;
            for (const int64_t day : config::investDays(column, type)) {
                // appendAssetCells adds to what the vector holds, so a new one is used for each
                // day; a shared one would count earlier days again.
                Cells cells;
                config::appendAssetCells(cells,
                                         Config::get("DayInvest")[type][day][column]["reward"]);
                for (const AwardCell& c : cells)
                    sum[c.id] += c.count;
            }
            // Compares the assets named in the total. One that no daily reward grants reads as 0
            // from the map and fails the comparison.
            for (const AwardCell& c : config::investTotal(type, column))
                EXPECT_EQ(sum[c.id], c.count) << type << " " << column << " asset " << c.id;
        }
    int64_t levelGold = 0;
    // Adds the first reward amount of the six level rows, from level 25 to 75.
    for (const int64_t lev : config::investLevels(3))
        levelGold += Config::get("LevInvest")[3][lev]["reward"][1][2].toInt();
    EXPECT_EQ(levelGold, 3000);
}

// ---------------------------------------------------------------- event limits and tips

TEST_F(DrawShopTablesTest, DiscountPanelAndCatWheel) {
    // remaining is in seconds. The countdown turns red at 900 or less, and the bar is the share of
    // 10800 seconds, rounded down and held between 0 and 100. For 107 seconds the share is 0.99,
    // shown as 0, while 108 gives exactly 1.
    struct Case {
        int64_t remaining;
        bool red;
        int64_t percent;
    };
    const std::vector<Case> cases = {
        {900, true, 8},      {901, false, 8},   {0, true, 0},   {-60, true, 0}, {10800, false, 100},
        {20000, false, 100}, {5400, false, 50}, {107, true, 0}, {108, true, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config::discountCountdownRed(c.remaining), c.red) << c.remaining;
        EXPECT_EQ(config::discountBarPercent(c.remaining), c.percent) << c.remaining;
    }
    // The number of shown records is cut at 30; a smaller number passes through unchanged.
    EXPECT_EQ(config::fortuneCatShownRecords(45), 30);
    EXPECT_EQ(config::fortuneCatShownRecords(12), 12);
    EXPECT_EQ(config::fortuneCatInitialTimes(), 4);
    EXPECT_EQ(config::anniversaryBuyLimit(), 20);
    // The effect depends on the first argument as well as the item: 18111 has it for 8 but not for
    // 7.
    EXPECT_TRUE(config::rewardPopupItemEffect(8, 18111));
    EXPECT_FALSE(config::rewardPopupItemEffect(7, 18111));
    EXPECT_EQ(config::chargeReturnMaxGold(), 2000);
    // substr counts bytes. These Chinese characters take three bytes each in UTF-8, so 6 bytes
    // cover two characters and 9 cover three.
    EXPECT_EQ(config::luckyGoldRule().substr(0, 6), "每天");
    EXPECT_EQ(config::rankPageTip("lookstar").substr(0, 9), "观星台");
    EXPECT_EQ(config::rankPageTip("other"), "");
    EXPECT_EQ(config::weddingFeastButtonText(), "很遗憾，您来晚了一点点，未能上榜哦");
    // The body text names the cap.
    EXPECT_NE(config::tipsConstant("charge_return_timelimit_tips1").find("2000元宝返利"),
              std::string::npos);
    // The same amounts as the normal column of the rebate exclusions.
    const Value notList = Config::get("LimitConstant")["charge_return_not_list"];
    const Value normal = Config::get("ChargeReturnGolds")["normal"];
    // The sizes must agree first, because the loop below takes its end from the normal column
    // alone.
    ASSERT_EQ(notList.size(), normal.size());
    for (int64_t i = 1; i <= normal.size(); ++i)
        EXPECT_EQ(notList[i].toInt(), normal[i].toInt());
}

TEST_F(DrawShopTablesTest, TipsWithoutTheirKeys) {
    // Gives a tip the wrong type and turns LimitConstant into a number, so that both a bad entry
    // and a bad table are read.
    patch("config/config_holiday_util", R"({"TipsConstant": {"lookstar": 5}, "LimitConstant": 7})");
    testing_support::LogCapture log;
    // The wedding text has a built-in replacement, whereas a tip or rule that cannot be read
    // becomes an empty string.
    EXPECT_EQ(config::weddingFeastButtonText(), "不好意思，您未上榜~");
    EXPECT_EQ(config::rankPageTip("lookstar"), "");
    EXPECT_EQ(config::discountBarPercent(100), 0);
    // With the shipped table a countdown at 0 is red. Without a usable limit it is never counted
    // as red, and the bar stays at 0.
    EXPECT_FALSE(config::discountCountdownRed(0));
    EXPECT_EQ(config::anniversaryBuyLimit(), 1);
    EXPECT_EQ(config::luckyGoldRule(), "");
    // The fallbacks are not silent: the log names the key, or the table, that had the wrong type.
    EXPECT_TRUE(log.contains("TipsConstant[\"lookstar\"]"));
    EXPECT_TRUE(log.contains("LimitConstant is a"));
}

// ---------------------------------------------------------------- dice hunt and auction

TEST_F(DrawShopTablesTest, DiceRollCosts) {
    // today is the number of rolls already made. The first five cost 25 and later ones 50, and a
    // ten-roll uses up the remaining discounts first. After 3 rolls, 2 are left, so ten cost 2 x
    // 25 + 8 x 50 = 450. The discounts left stop at 0, as the row for 9 shows.
    struct Case {
        int64_t today, left, once, ten;
    };
    const std::vector<Case> cases = {
        {0, 5, 25, 375}, {3, 2, 25, 450}, {4, 1, 25, 475}, {5, 0, 50, 500}, {9, 0, 50, 500},
    };
    for (const Case& c : cases) {
        const config::DiceCosts costs = config::diceRollCosts(c.today);
        EXPECT_EQ(costs.discountLeft, c.left) << c.today;
        EXPECT_EQ(costs.onceGold, c.once) << c.today;
        EXPECT_EQ(costs.tenGold, c.ten) << c.today;
    }
    // The argument is the number of items held: a ten-roll needs 10 and a single roll needs 1.
    EXPECT_EQ(config::diceRollPayment(10).tenWithItems, true);
    EXPECT_EQ(config::diceRollPayment(9).onceWithItem, true);
    EXPECT_EQ(config::diceRollPayment(9).tenWithItems, false);
    EXPECT_EQ(config::diceRollPayment(0).onceWithItem, false);
    EXPECT_FALSE(config::diceHuntOpen(29));
    EXPECT_TRUE(config::diceHuntOpen(30));
    EXPECT_EQ(config::diceStoryEvent(1)["npc_name"].textRef(), "元始天尊");
    EXPECT_TRUE(config::diceStoryEvent(2).isNil());
    // Events are numbered from 1, so 0 is as unknown as 2 and gives nil.
    EXPECT_TRUE(config::diceStoryEvent(0).isNil());
    EXPECT_EQ(config::diceSquareTip(2), "");
}

TEST_F(DrawShopTablesTest, DiceRoundsUpOddDiscounts) {
    patch("config/config_big_rich2_data", R"({"BRStatic2": {"dice_once_gold": 45, "dice_ten": 10,
        "discount": 50, "discount_time": 5}})");
    // With 4 of the 5 discounted rolls used, one is left, so the half-price roll enters both
    // costs.
    const config::DiceCosts c = config::diceRollCosts(4);
    EXPECT_EQ(c.onceGold, 23);  // 22.5 up
    EXPECT_EQ(c.tenGold, 428);  // 45 x 9 + 22.5 = 427.5 up
}

TEST_F(DrawShopTablesTest, BoardIsOneLoopOnDistinctCells) {
    const Value board = Config::get("BRMap")[1];
    ASSERT_EQ(board.size(), Config::get("BRStatic2")["index_num"].toInt());
    std::map<std::pair<int64_t, int64_t>, int64_t> cells;
    int64_t at = 1;
    // Follows next_index for as many steps as the board has squares. A shorter loop or a skipped
    // square would revisit positions, and the map would end up with fewer entries than the board
    // has squares.
    for (int64_t step = 0; step < board.size(); ++step) {
        const Value& sq = board[at];
        ++cells[{sq["pos_x"].toInt(), sq["pos_y"].toInt()}];
        // The two columns must agree on every square of the loop.
        EXPECT_EQ(sq["bottom"].toInt(), sq["type"].toInt());
        at = sq["next_index"].toInt();
    }
    // The last step has to lead back to the first square; otherwise the path is not closed.
    EXPECT_EQ(at, 1);
    EXPECT_EQ(cells.size(), 35u);
}

TEST_F(DrawShopTablesTest, AuctionBids) {
    EXPECT_EQ(config::auctionOnePrice(30955), 95);
    // An item that is not on auction has a step price of 0, so bidding on it leaves the price
    // unchanged, as with auctionBid(1000, 1, 5) below.
    EXPECT_EQ(config::auctionOnePrice(1), 0);
    EXPECT_EQ(config::auctionBid(1000, 30955, 1), 1095);
    // The new bid is the current price plus the steps times the step price: 1000 + 3 x 95 = 1285.
    // A step count of 0 is raised to 1.
    EXPECT_EQ(config::auctionBid(1000, 30955, 3), 1285);
    EXPECT_EQ(config::auctionBid(1000, 30955, 0), 1095);
    EXPECT_EQ(config::auctionBid(1000, 1, 5), 1000);
    // Lowering stops at 1, so the step count cannot reach 0.
    EXPECT_EQ(config::auctionLowerSteps(1), 1);
    // The icon needs both the flag and level 35; neither a high level nor the flag is enough
    // alone.
    EXPECT_FALSE(config::auctionIconShown(99, false));
    EXPECT_FALSE(config::auctionIconShown(34, true));
    EXPECT_TRUE(config::auctionIconShown(35, true));
    // Ties the three prices of a row together: a step price of 95 goes with a starting price of
    // 950 and a buyout of 5700.
    Config::get("AuctionItem").forEach([](const Key& k, const Value& row) {
        EXPECT_EQ(row["item_bid"].toInt(), k.asInt());
        EXPECT_EQ(row["one_price"].toInt() * 10, row["init_price"].toInt());
        EXPECT_EQ(row["buy_price"].toInt(), row["init_price"].toInt() * 6);
    });
}

// ---------------------------------------------------------------- draws

TEST_F(DrawShopTablesTest, GoldenTowerButtonsFloorsAndLooks) {
    const auto buttons = config::goldenTowerButtons();
    // The buttons are indexed below, so the count is a hard requirement.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1].count, 10);
    EXPECT_EQ(buttons[2].gold, 3888);
    // Tickets pay when they cover the whole draw count. With 9 tickets for ten draws the payment
    // is not split.
    EXPECT_TRUE(config::goldenTowerPaysWithTickets(buttons[1], 10));
    EXPECT_FALSE(config::goldenTowerPaysWithTickets(buttons[1], 9));
    EXPECT_EQ(config::goldenTowerFloors(), 6);
    // The target sits one place lower on each higher floor: 7 on floor 1 down to 2 on floor 6. The
    // vector counts from 0, hence f - 1.
    const std::vector<int64_t> targets = {7, 6, 5, 4, 3, 2};
    for (int64_t f = 1; f <= 6; ++f)
        EXPECT_EQ(config::goldenTowerTargetIndex(f), targets[f - 1]);
    EXPECT_TRUE(config::goldenTowerArrowShown(5));
    // Floor 6 is the last, so there is no floor above to point to.
    EXPECT_FALSE(config::goldenTowerArrowShown(6));
    // Place 7 on floor 1 is its target index, so the reward carries the target flag.
    const config::GoldenTowerReward r = config::goldenTowerResult(1, 7);
    EXPECT_EQ(r.bid, 25327);
    EXPECT_EQ(r.num, 8);
    EXPECT_TRUE(r.target);
    // Place 3 on floor 6 holds no reward, which shows as bid 0 and not as a failure.
    EXPECT_EQ(config::goldenTowerResult(6, 3).bid, 0);
    EXPECT_EQ(config::goldenTowerBarPercent(7), 20);
    // The bar stops at 100 however many draws are counted.
    EXPECT_EQ(config::goldenTowerBarPercent(40), 100);
    EXPECT_EQ(config::goldenTowerLooks(3, 0)[1][1].textRef(), "R11008");
    EXPECT_DOUBLE_EQ(config::goldenTowerLooks(3, 0)[2][2].toNumber(), 0.5);
    EXPECT_TRUE(config::goldenTowerLooks(6, 1).isNil());
    EXPECT_EQ(config::goldenTowerAnimation("R01004"), "stand");
    EXPECT_EQ(config::goldenTowerAnimation("W21108"), "show");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(config::goldenTowerRule(2).rfind("1、每次抽奖", 0), 0u);
    EXPECT_EQ(config::goldenTowerRule(3), "");
    EXPECT_FALSE(config::goldenTowerOpen(29));
    EXPECT_TRUE(config::goldenTowerOpen(30));
}

TEST_F(DrawShopTablesTest, GoldenTowerExtraRowsAndMissingTargets) {
    // Supplies one count row too many, a first floor without a target, rewards without num, and no
    // data for the progress bar.
    patch("config/config_golden_tower", R"({"GoldenTowerCount": [
        {"count": 1}, {"count": 2}, {"count": 3}, {"count": 4}],
        "GoldenTowerReward": [[{"bid": 1}], [{"bid": 2, "is_target": 1}]]})");
    // The screen has three buttons, so the fourth row is ignored.
    EXPECT_EQ(config::goldenTowerButtons().size(), 3u);
    // Floor 1 is not the last of the two floors, but without a target row its arrow is hidden too.
    EXPECT_FALSE(config::goldenTowerArrowShown(1));
    // A reward without num counts as one item.
    EXPECT_EQ(config::goldenTowerResult(1, 1).num, 1);
    EXPECT_EQ(config::goldenTowerBarPercent(5), 0);
}

TEST_F(DrawShopTablesTest, WheelsAndEggs) {
    EXPECT_EQ(config::luckyWheelOpenLevel(), 30);
    EXPECT_EQ(config::starWheelLockedText(), "星光转盘30级开启，请努力升级！");
    // The flag selects the price: false for a single spin, true for ten.
    const config::WheelPrice once = config::luckyWheelPrice(false);
    const config::WheelPrice ten = config::luckyWheelPrice(true);
    EXPECT_EQ(once.item, 25929);
    // Nine items cover one spin but not ten.
    EXPECT_TRUE(config::luckyWheelPaysWithItems(once, 9));
    EXPECT_FALSE(config::luckyWheelPaysWithItems(ten, 9));
    EXPECT_EQ(ten.gold, 800);
    EXPECT_EQ(config::eggBreakAllCost(0), 0);
    // Breaking all costs 50 for each egg left, so 5 eggs cost 250 and none cost nothing.
    EXPECT_EQ(config::eggBreakAllCost(5), 250);
    // Luck is cut at its maximum of 16 in both the label and the percentage. Below that the
    // percentage is the plain share: 4 of 16 is 25.
    EXPECT_EQ(config::eggLuckLabel(20), "16/16");
    EXPECT_EQ(config::eggLuckLabel(3), "3/16");
    EXPECT_EQ(config::eggLuckPercent(20), 100);
    EXPECT_EQ(config::eggLuckPercent(4), 25);
    EXPECT_EQ(config::goldenEggOpenLevel(), 30);
    EXPECT_EQ(config::luckyWheelRefreshGold(), 10);
    EXPECT_EQ(config::luckyWheelRecordLines(), 20);
    EXPECT_EQ(config::eggRefreshGold(), 50);
    EXPECT_EQ(config::eggFreeRefreshes(), 3);
}

TEST_F(DrawShopTablesTest, EggPriceFallsBackWithoutGoldOnce) {
    // Omits the egg price and sets the luck maximum to 0, which would otherwise be a divisor.
    patch("config/config_holiday_golden_egg_data", R"({"GoldenEggConstant": {"lucky_max": 0}})");
    EXPECT_EQ(config::eggGoldOnce(), 20);
    // The fallback price of 20 also feeds the total: 8 x 20 = 160.
    EXPECT_EQ(config::eggBreakAllCost(8), 160);
    EXPECT_EQ(config::eggLuckPercent(3), 0);
}

TEST_F(DrawShopTablesTest, CrowdTreasureZonesAndVouchers) {
    // The first tab and the last two are fixed, and the zone tabs between them come from the grade
    // list.
    EXPECT_EQ(config::crowdLotteryTabs(),
              (std::vector<std::string>{"首页", "10元宝区", "50元宝区", "我的夺宝", "兑换"}));
    // The text keys do not follow the zone numbers: zone 10 uses rule_one and zone 50 uses
    // rule_ten. A zone without its own text, such as 100, gets a sentence built around its number.
    EXPECT_EQ(config::crowdLotteryZoneRule(10), config::crowdLotteryText("rule_one"));
    EXPECT_EQ(config::crowdLotteryZoneRule(50), config::crowdLotteryText("rule_ten"));
    EXPECT_EQ(config::crowdLotteryZoneRule(100), "这是100元区的规则");
    EXPECT_EQ(config::crowdLotteryRecordLimit(), 200);
    std::map<int64_t, int64_t> bag = {{25994, 1}};
    // Checks count first because indexing the map with a missing id would insert it.
    const auto owned = [&](int64_t id) { return bag.count(id) ? bag[id] : 0; };
    EXPECT_EQ(config::crowdLotteryVouchers(owned), (std::vector<int64_t>{25994}));
    using config::VoucherUse;
    // Voucher 25993 is in the table but not in the bag. Id 1 is not in the bag either, yet is
    // reported as Unknown, so the table is consulted before the bag.
    EXPECT_EQ(config::crowdLotteryVoucher(25993, 500, owned).use, VoucherUse::NotHeld);
    // The least spend for this voucher is 200 and counts as enough: 199 is refused, while 200
    // passes and leaves 150 to pay.
    EXPECT_EQ(config::crowdLotteryVoucher(25994, 199, owned).use, VoucherUse::BelowLeastSpend);
    const config::VoucherCheck ok = config::crowdLotteryVoucher(25994, 200, owned);
    EXPECT_EQ(ok.use, VoucherUse::Ok);
    EXPECT_EQ(ok.goldAsked, 150);
    EXPECT_EQ(config::crowdLotteryVoucher(1, 200, owned).use, VoucherUse::Unknown);
}

TEST_F(DrawShopTablesTest, CrowdTreasureWithoutGrades) {
    // An empty grade list removes the zone tabs and leaves the three fixed ones.
    patch("config/config_holiday_crowd_lottery",
          R"({"CrowdLotteryConstant": {"grade_list": [], "buyrec_limit": 5}})");
    EXPECT_EQ(config::crowdLotteryTabs(), (std::vector<std::string>{"首页", "我的夺宝", "兑换"}));
    EXPECT_EQ(config::crowdLotteryRecordLimit(), 5);
}

TEST_F(DrawShopTablesTest, TreasureBowlsPricesAndPositions) {
    // act is the price during the promotion, asked for with true, and cost is the full price,
    // asked for with false.
    struct Case {
        const char* table;
        int64_t draws, act, cost;
    };
    const std::vector<Case> cases = {
        {"EqmAncientGold", 1, 54, 60}, {"EqmAncientGold", 50, 2160, 2400},
        {"CountGold", 1, 25, 25},      {"CountGold", 50, 798, 998},
        {"CountGold2", 10, 216, 270},  {"CountHighGold2", 50, 1118, 1398},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config::erniePrice(c.table, c.draws, true), c.act) << c.table << c.draws;
        EXPECT_EQ(config::erniePrice(c.table, c.draws, false), c.cost) << c.table << c.draws;
    }
    // A draw count without a row gives -1, which a caller must tell apart from a real price.
    EXPECT_EQ(config::erniePrice("CountGold", 5, false), -1);
    // For 10 and 50 draws the promotion price is the full price x act_discount / 10, down.
    const std::vector<std::pair<const char*, const char*>> bowls = {
        {"EqmAncientGold", "ErnieEqmAncientConstant"},
        {"CountGold", "GoldErnieConstant"},
        {"CountGold2", "GoldErnieConstant2"},
        {"CountHighGold2", "GoldHighErnieConstant2"}};
    for (const auto& [prices, constants] : bowls) {
        // The discount is in tenths and the integer division drops the rest: 998 x 8 / 10 = 798.4
        // gives 798. Single draws are left out because they need not follow it; CountGold asks 25
        // either way.
        const int64_t discount = config::ernieConstant(constants, "act_discount").toInt();
        for (const int64_t n : {10, 50})
            EXPECT_EQ(config::erniePrice(prices, n, true),
                      config::erniePrice(prices, n, false) * discount / 10)
                << prices << " " << n;
    }
    EXPECT_FALSE(config::ancientBowlOpen(92));
    EXPECT_TRUE(config::ancientBowlOpen(93));
    // The caller's colour goes into the font markup around the level, and the level is the same 93
    // that opens the bowl.
    EXPECT_EQ(config::ancientBowlLockedText("#ff0000"),
              "聚宝盆-上古将于<div fontcolor=#ff0000>93级</div>开放，请努力升级！");
    // Position tables lead back to the reward at that position.
    for (int64_t pos = 1; pos <= 12; ++pos)
        EXPECT_EQ(config::ernieRewardAt("ErnieShowIndex", "ErnieShow", pos)["index"].toInt(), pos);
    // Position and reward id are separate numbers: position 1009 belongs to reward 1038.
    EXPECT_EQ(config::ernieRewardAt("ErnieEqmAncientShowIndex2", "ErnieEqmAncientShow2",
                                    1009)["show_item"]
                  .toInt(),
              27101);
    // Position 13 lies past the twelve that exist and gives nil.
    EXPECT_TRUE(config::ernieRewardAt("ErnieShowIndex", "ErnieShow", 13).isNil());
    EXPECT_EQ(config::ernieConstant("ErnieConstant", "def_reward_id").toInt(), 4);
}

// Each bowl's default reward is a row of its reward table, every shipped reward with a
// position is found again through the position table, and the telling rows carry the fields
// the design gives them.
TEST_F(DrawShopTablesTest, TreasureBowlRewardsAndTheirPositions) {
    // Joins the three tables that belong to one bowl, constants, rewards and positions, with the
    // reward id expected as its default.
    struct Bowl {
        const char* constants;
        const char* rewards;
        const char* positions;
        int64_t defaultReward;
    };
    const std::vector<Bowl> bowls = {
        {"ErnieEqmAncientConstant", "ErnieEqmAncientShow2", "ErnieEqmAncientShowIndex2", 1027},
        {"GoldErnieConstant", "GoldErnieShow", "GoldErnieShowIndex", 37},
        {"GoldErnieConstant2", "GoldErnieShow2", "GoldErnieShowIndex2", 1042},
        {"GoldHighErnieConstant2", "GoldHighErnieShow2", "GoldHighErnieShowIndex2", 2030},
    };
    for (const Bowl& b : bowls) {
        // Names the reward table in failure messages, since the same checks run for four bowls.
        SCOPED_TRACE(b.rewards);
        const Value id = config::ernieConstant(b.constants, "def_reward_id");
        EXPECT_EQ(id.toInt(), b.defaultReward);
        EXPECT_TRUE(Config::get(b.rewards)[id.toInt()].isTable());
        Config::get(b.rewards).forEach([&](const Key& k, const Value& row) {
            EXPECT_EQ(row["is_show"].toInt(), 1) << k.asInt();
            EXPECT_EQ(row["max_lev"].toInt(), 200) << k.asInt();
            // A reward without an index has no place on the screen. The return leaves the lambda,
            // so the walk goes on with the next row.
            if (row["index"].isNil()) return;
            const Value back = config::ernieRewardAt(b.positions, b.rewards, row["index"].toInt());
            EXPECT_EQ(back["index"].toInt(), row["index"].toInt()) << k.asInt();
            // The position table must name this very reward. Comparing the index alone would miss
            // a position that points to another row with the same index.
            EXPECT_EQ(Config::get(b.positions)[row["index"].toInt()]["id"].toInt(), k.asInt());
        });
        // The walk in the other direction finds positions whose reward is missing or sits
        // elsewhere, which the first walk cannot see.
        Config::get(b.positions).forEach([&](const Key& k, const Value& pos) {
            const Value row = Config::get(b.rewards)[pos["id"].toInt()];
            // Inside a lambda a failed ASSERT leaves just that call, so the remaining positions
            // are still checked.
            ASSERT_TRUE(row.isTable()) << "position " << k.asInt();
            EXPECT_EQ(row["index"].toInt(), k.asInt());
            // The default 0 lets a show_item that is absent from both tables count as equal.
            EXPECT_EQ(row["show_item"].toInt(0), pos["show_item"].toInt(0));
        });
    }
    // Expected values for single rows. An empty name stands for a row with no name, since toText
    // falls back to an empty string.
    struct Telling {
        const char* rewards;
        int64_t id, index, showItem;
        const char* name;
    };
    const std::vector<Telling> rows = {
        {"ErnieEqmAncientShow2", 1003, 1003, 36742, "高级仙元丹"},
        {"ErnieEqmAncientShow2", 1038, 1009, 27101, "足迹进阶丹"},
        {"GoldErnieShow", 1, 1, 25217, ""},
        {"GoldErnieShow2", 1001, 1001, 25499, ""},
    };
    for (const Telling& t : rows) {
        const Value row = Config::get(t.rewards)[t.id];
        EXPECT_EQ(row["index"].toInt(), t.index) << t.id;
        EXPECT_EQ(row["show_item"].toInt(), t.showItem) << t.id;
        EXPECT_EQ(row["name"].toText(""), t.name) << t.id;
    }
    EXPECT_EQ(Config::get("ErnieEqmAncientShow2")[1003]["flyup_lev"].toInt(), 3);
    for (const int64_t id : {1, 37})
        EXPECT_EQ(Config::get("GoldErnieShow")[id]["num"].toInt(), 1) << id;
    for (const int64_t id : {1001, 1008, 1011, 1042})
        EXPECT_EQ(Config::get("GoldErnieShow2")[id]["num"].toInt(), 1) << id;
    EXPECT_EQ(Config::get("GoldErnieShow2")[1008]["min_lev"].toInt(), 63);
    EXPECT_EQ(Config::get("GoldErnieShow2")[1011]["min_lev"].toInt(), 63);
}

// ---------------------------------------------------------------- orders and wishes

TEST_F(DrawShopTablesTest, SecretOrderRefreshBands) {
    // found and free are separate: a free refresh is found with amount 0, while an unknown one
    // also has amount 0 but is not free. A caller must therefore test found before trusting the
    // price.
    struct Case {
        int64_t group, n;  // n: the refresh about to be made, 1 for the first
        bool found, free;
        int64_t asset, amount;
    };
    // For group 3 the second refresh is free, the third and fourth cost 20, the sixth 40 and the
    // seventh 60. The unpriced rows are 101 in group 4, just past its last band, a group that does
    // not exist, refresh 0, and the largest integer, which must not overflow the search.
    const std::vector<Case> cases = {
        {1, 1, true, true, 0, 0},     {3, 2, true, true, 0, 0},
        {3, 3, true, false, 1, 20},   {3, 4, true, false, 1, 20},
        {3, 6, true, false, 1, 40},   {3, 7, true, false, 1, 60},
        {2, 5, true, false, 3, 4000}, {4, 100, true, false, 1, 90},
        {4, 101, false, false, 0, 0}, {5, 1, false, false, 0, 0},
        {1, 0, false, false, 0, 0},   {1, INT64_MAX, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const config::OrderRefreshPrice p = config::orderRefreshPrice(c.group, c.n);
        EXPECT_EQ(p.found, c.found) << c.group << "/" << c.n;
        EXPECT_EQ(p.free, c.free) << c.group << "/" << c.n;
        EXPECT_EQ(p.asset, c.asset) << c.group << "/" << c.n;
        EXPECT_EQ(p.amount, c.amount) << c.group << "/" << c.n;
    }
    // A mission without a story gives an empty string.
    EXPECT_EQ(config::orderMissionStory(50100), "");
}

TEST_F(DrawShopTablesTest, WishWall) {
    EXPECT_EQ(config::wishItemBid(), 25613);
    EXPECT_EQ(config::wishLengthNote(), "内容最多可输入40个字，发送后无法更改");
    // The wall shows at most 10 wishes; fewer are shown as they are.
    EXPECT_EQ(config::wishShown(25), 10);
    EXPECT_EQ(config::wishShown(3), 3);
    // The caller supplies the fraction that picks the wish, from 0 up to just under 1, so the same
    // fraction gives the same text and the test needs no random source.
    EXPECT_EQ(config::wishRandom(0), "父亲，您在我的心里永远帅气！");
    EXPECT_EQ(config::wishRandom(0.999), "只要老爸快乐，我们就快乐！");
    EXPECT_EQ(config::wishRandom(0.5), config::wishRandom(0.5));
}

// ---------------------------------------------------------------- tables of other screens

TEST_F(DrawShopTablesTest, DerivedShopRows) {
    const Value refresh = Config::get("MallPartnerShenqiRefresh");
    // This table is keyed from 0, unlike most lists here, and key 16 holds larger limits than the
    // first rows.
    EXPECT_EQ(refresh[0]["free_time"].toInt(), 3);
    EXPECT_EQ(refresh[1]["max_time"].toInt(), 20);
    EXPECT_EQ(refresh[16]["free_time"].toInt(), 20);
    EXPECT_EQ(refresh[16]["max_time"].toInt(), 50);
    const Value shops = Config::get("ExchangeByType");
    // Types are numbered from 1 without gaps, so the size serves as the last type.
    for (int64_t type = 1; type <= shops.size(); ++type)
        shops[type].forEach([&](const Key& k, const Value& g) {
            EXPECT_EQ(g["id"].toInt(), k.asInt());
            EXPECT_EQ(g["type"].toInt(), type);
            // The thousands of an id give its type, so an id from 3000 to 3999 belongs to type 3.
            EXPECT_EQ(g["id"].toInt() / 1000, type);
        });
    EXPECT_EQ(Config::get("FestDay").size(), 16);
    EXPECT_EQ(Config::get("FestTimer")[1]["time"][2][3].toInt(), 0);
    EXPECT_EQ(Config::get("goods_info")[8]["goods_3"][1].toInt(), 20434);
    EXPECT_EQ(Config::get("BigRichGameBuff")[28107]["msg"].textRef(),
              "秘境运势，竟然获得了<div fontcolor=#fca000>双倍战功</div>运势!");
}

// Every table of these modules is defined by its module, and no name is stored twice.
TEST_F(DrawShopTablesTest, EveryDeclaredTableLoads) {
    // Looks the tables up by name, and a name that yields no table is printed with the failure.
    for (const char* name : {"ExpPoolTimes",
                             "FestOnLine",
                             "goods_info",
                             "RewardBackList",
                             "ChargeList_mibo",
                             "Const_verify",
                             "ChargeReturnGolds",
                             "DuobaoVipMulti",
                             "FirstCharge",
                             "AllType",
                             "InvestType",
                             "RegressConstant",
                             "ChengJiuTypeLink",
                             "DailyMissionContent",
                             "LanternOpentTime",
                             "AnswerSayReward",
                             "Checkin2",
                             "BRTips",
                             "BigRichGameStatic",
                             "AuctionPositionRate",
                             "MallGoods",
                             "Flower",
                             "GoldenTowerContent",
                             "ChargeTurnTableConstant",
                             "CrowdLotteryConstant",
                             "GoldErnieShow2",
                             "GoldHighErnieShowIndex2",
                             "HolidayGift",
                             "OrderType",
                             "GlobalWishRand"})
        EXPECT_TRUE(Config::get(name).isTable()) << name;
    // This entry is a plain number, so it cannot be part of the table check above.
    EXPECT_EQ(Config::get("ChengJiuCentSum").toInt(), 237);
}

}  // namespace
