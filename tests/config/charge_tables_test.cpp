/*
 * Checks which price list and constants an edition uses, and what is worked out from them: product
 * rows, first-purchase bonuses, month and permanent cards, and rebate badges. Each test builds a
 * ChargeEdition and hands it to the config functions, which look up the matching tables. Prices
 * are passed as whole hundredths, while the tables are keyed by the price as text, such as 12.99.
 * Tests of broken data patch a module's file first and then read through the same functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/charge_tables.h"
#include "config/holiday_util_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::ChargeEdition;
using engine::Value;

namespace {

class ChargeTablesTest : public testing_support::ConfigTest {};

// The tw flag is given on its own and is not derived from the two names; it matters for the rebate
// column, as the tests below show.
ChargeEdition edition(std::string inner, std::string route, bool tw = false) {
    return ChargeEdition{std::move(inner), std::move(route), tw};
}

TEST_F(ChargeTablesTest, EditionChoosesItsTablesInOrder) {
    struct Case {
        const char* inner;
        const char* route;
        const char* list;
        const char* constants;
    };
    // The inner name is tried first, then the route, then the plain table. For "nosuch" and "udra"
    // there is no ChargeList_nosuch, so ChargeList_udra is taken; "tw_verify" has tables of its
    // own and wins over "udra". An empty name is passed over.
    const std::vector<Case> cases = {
        {"", "", "ChargeList", "Const"},
        {"nosuch", "udra", "ChargeList_udra", "Const_udra"},
        {"tw_verify", "udra", "ChargeList_tw_verify", "Const_tw_verify"},
        {"", "verify", "ChargeList_verify", "Const_verify"},
        {"mibo", "", "ChargeList_mibo", "Const_mibo"},
        {"nosuch", "nosuch", "ChargeList", "Const"},
    };
    for (const Case& c : cases) {
        const ChargeEdition e = edition(c.inner, c.route);
        EXPECT_EQ(config::chargeTableName("ChargeList", e), c.list) << c.inner << "/" << c.route;
        EXPECT_EQ(config::chargeTableName("Const", e), c.constants) << c.inner << "/" << c.route;
    }
}

TEST_F(ChargeTablesTest, ProductsByServerPriceInHundredths) {
    struct Case {
        const char* route;
        uint32_t cents;
        int64_t gold;  // -1: no record
        int64_t firstAdd;
    };
    // The price must match exactly: under udra 1299 finds the row 12.99, while 1300 finds nothing.
    // Editions do not fall back on each other's rows either, since 999 is missing from udra
    // although udra_verify sells it for 600 gold.
    const std::vector<Case> cases = {
        {"", 600, 60, 60},
        {"", 2500, 250, 0},
        {"", 200000, 20000, 4000},
        {"", 100000, 10000, 10000},
        {"", 650, -1, 0},
        {"mibo", 200000, -1, 0},
        {"mibo", 500000, 50000, 10000},
        {"udra", 1299, 888, 0},
        {"udra", 499, 300, 150},
        {"udra", 999, -1, 0},
        {"udra_verify", 999, 600, 0},
        {"udra", 9999, 6480, 5188},
        {"udra", 1300, -1, 0},
        {"tw", 49000, 1000, 500},
        {"tw", 30000, -1, 0},
        {"tw_verify", 30000, 608, 0},
        {"verify", 100, 10, 0},
        {"torvak_verify", 12800, 1280, 0},
    };
    for (const Case& c : cases) {
        const ChargeEdition e = edition("", c.route);
        const Value row = config::chargeInfo(c.cents, e);
        if (c.gold < 0) {
            EXPECT_TRUE(row.isNil()) << c.route << " " << c.cents;
        } else {
            EXPECT_EQ(row["gold"].toInt(), c.gold) << c.route << " " << c.cents;
        }
        // Checked for missing products too, for which the bonus must be 0.
        EXPECT_EQ(config::chargeFirstAdd(c.cents, e), c.firstAdd) << c.route << " " << c.cents;
    }
    // The key equals the record's price.
    EXPECT_DOUBLE_EQ(config::chargeInfo(1299, edition("", "udra"))["val"].toNumber(), 12.99);
    EXPECT_EQ(Config::get("ChargeList_udra_verify").count(), 9u);
    EXPECT_EQ(Config::get("ChargeList_udra").count(), 7u);
    EXPECT_EQ(Config::get("ChargeList_verify").count(), 17u);
    EXPECT_EQ(Config::get("ChargeList_tw_verify").count(), 11u);
}

TEST_F(ChargeTablesTest, CardsPerEdition) {
    struct Case {
        const char* route;
        uint32_t monthCents;
        uint32_t permanentCents;
        int64_t monthGold, monthGetGold, permanentGetGold;
    };
    // Card prices come out in hundredths of the constant, so 12800 stands for 128. The largest,
    // 999999900, still fits in uint32_t, which ends at 4294967295.
    const std::vector<Case> cases = {
        {"", 2500, 12800, 100, 250, 1280},
        {"mibo", 2500, 12800, 100, 250, 1280},
        {"udra", 1299, 999900, 88, 888, 1280},
        {"udra_verify", 1299, 999900, 88, 888, 1280},
        {"tw", 39000, 9999900, 88, 888, 1280},
        {"tw_verify", 39000, 999900, 88, 888, 1280},
        {"torvak_verify", 999999900, 999999900, 100, 250, 1280},
    };
    for (const Case& c : cases) {
        const config::ChargeCards cards = config::chargeCards(edition("", c.route));
        EXPECT_TRUE(cards.isMonthCard(c.monthCents)) << c.route;
        EXPECT_TRUE(cards.isPermanentCard(c.permanentCents)) << c.route;
        EXPECT_EQ(cards.monthCardGold, c.monthGold) << c.route;
        EXPECT_EQ(cards.monthCardGetGold, c.monthGetGold) << c.route;
        // The same in each of these editions, so it has no column in the cases.
        EXPECT_EQ(cards.permanentCardGold, 100) << c.route;
        EXPECT_EQ(cards.permanentCardGetGold, c.permanentGetGold) << c.route;
    }
    // Under torvak_verify the 25 and 128 products are plain gold packs.
    const config::ChargeCards tv = config::chargeCards(edition("torvak_verify", ""));
    EXPECT_FALSE(tv.isMonthCard(2500));
    EXPECT_FALSE(tv.isPermanentCard(12800));
    // A month-card product never shows a first-purchase bonus.
    for (const char* route : {"", "udra", "udra_verify", "mibo", "torvak", "torvak_verify", "tw",
                              "tw_verify", "verify"}) {
        const ChargeEdition e = edition("", route);
        const config::ChargeCards cards = config::chargeCards(e);
        // The price is signed, because -1 stands for a missing one. The cast to unsigned relies on
        // each of these editions having a month card price.
        const Value month = config::chargeInfo(static_cast<uint32_t>(cards.monthCardPriceCents), e);
        EXPECT_EQ(month["first_add"].toInt(), 0) << route;
    }
}

TEST_F(ChargeTablesTest, RebateBadgeByColumnAndCap) {
    EXPECT_EQ(config::chargeReturnColumn(edition("", "")), "normal");
    EXPECT_EQ(config::chargeReturnColumn(edition("", "udra")), "udra");
    EXPECT_EQ(config::chargeReturnColumn(edition("", "mibo")), "normal");
    // The tw flag wins over the route, so udra with the flag set reads the tw column. A route
    // without a column of its own, like mibo, reads "normal".
    EXPECT_EQ(config::chargeReturnColumn(edition("", "udra", true)), "tw");
    struct Case {
        const char* route;
        bool tw;
        int64_t gold, rate, badge;
    };
    // The badge is gold * rate / 100 rounded down and capped at 2000: 60 at 33 is 19.8 and gives
    // 19, 3999 at 50 gives 1999, and 6480 at 50 would be 3240 but gives 2000. Excluded amounts
    // give 0, and they differ by column: 600 is excluded for udra, yet gives 300 for tw. A rate of
    // zero or below gives 0.
    const std::vector<Case> cases = {
        {"", false, 250, 50, 0},        {"", false, 1280, 50, 0},    {"", false, 6480, 50, 2000},
        {"", false, 980, 50, 490},      {"", false, 60, 33, 19},     {"", false, 4000, 50, 2000},
        {"", false, 3999, 50, 1999},    {"udra", false, 600, 50, 0}, {"udra", false, 888, 100, 0},
        {"udra", false, 1000, 10, 100}, {"", true, 608, 50, 0},      {"", true, 600, 50, 300},
        {"", true, 1000, 0, 0},         {"", false, 980, -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config::chargeRebateBadge(c.gold, c.rate, edition("", c.route, c.tw)), c.badge)
            << c.route << " " << c.tw << " " << c.gold << " at " << c.rate;
    // Multiplying this gold by 1000 would overflow int64_t, and the answer must still be the cap
    // rather than a wrapped number.
    EXPECT_EQ(config::chargeRebateBadge(INT64_MAX / 2, 1000, edition("", "")), 2000);
}

// The tw luxury investment is priced 300 and grants 608 gold (invest_haohua_gold; the 300
// product of the tw price lists): it takes no part in the rebate, like the other editions'.
TEST_F(ChargeTablesTest, TwLuxuryInvestmentCarriesNoRebate) {
    const Value constants = Config::get("Const_tw");
    // The constants are a list read by position, so the codes are asserted first; if the rows
    // moved, the values read below would belong to something else.
    ASSERT_EQ(constants[3]["code"].textRef(), "invest_haohua");
    ASSERT_EQ(constants[9]["code"].textRef(), "invest_haohua_gold");
    EXPECT_EQ(constants[9]["val"].toInt(), 608);
    const ChargeEdition twVerify = edition("tw_verify", "", true);
    // The constant holds whole units, so 300 becomes 30000 hundredths, the key form that
    // chargeInfo expects.
    const Value product =
        config::chargeInfo(static_cast<uint32_t>(constants[3]["val"].toInt() * 100), twVerify);
    ASSERT_EQ(product["gold"].toInt(), 608);
    EXPECT_TRUE(config::chargeReturnExcluded(608, twVerify));
    // Without the exclusion this would be 304.
    EXPECT_EQ(config::chargeRebateBadge(608, 50, twVerify), 0);
    // The udra luxury investment (9.99, 600 gold) is excluded through the udra column.
    EXPECT_EQ(config::chargeInfo(999, edition("udra_verify", ""))["gold"].toInt(), 600);
    EXPECT_TRUE(config::chargeReturnExcluded(600, edition("", "udra")));
}

TEST_F(ChargeTablesTest, BadTablesGiveDefaults) {
    // Covers a product that is not a table, a bonus that is text, a key that is not a price, a
    // card price that is text and a constant that is not a record. Only the last constant is
    // sound.
    patch("config/config_charge_udra", R"({
        "ChargeList_udra": {"12.99": 5, "4.99": {"first_add": "x"}, "0.5x": {"first_add": 1}},
        "Const_udra": [{"code": "month_card_price", "val": "cheap"}, 7,
                       {"code": "month_card_gold", "val": 88}]})");
    testing_support::LogCapture log;
    const ChargeEdition udra = edition("", "udra");
    // The second pass must give the same defaults and add nothing to the log, so the errors are
    // counted after both.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(config::chargeInfo(1299, udra).isNil());
        EXPECT_EQ(config::chargeFirstAdd(499, udra), 0);
        const config::ChargeCards cards = config::chargeCards(udra);
        // A price that cannot be read becomes -1, which matches no product, so 1299 is not taken
        // for a month card.
        EXPECT_EQ(cards.monthCardPriceCents, -1);
        EXPECT_FALSE(cards.isMonthCard(1299));
        // The row stands after two bad ones and must still be read.
        EXPECT_EQ(cards.monthCardGold, 88);
        EXPECT_EQ(cards.permanentCardGold, -1);
    }
    EXPECT_EQ(log.errors().size(), 4u);
    EXPECT_TRUE(log.contains("ChargeList_udra[\"12.99\"]"));
    EXPECT_TRUE(log.contains("Const_udra[\"month_card_price\"]"));

    // A module that does not parse leaves its edition: the next name of the rule is used.
    patch("config/config_charge_tw", "{ not json");
    // Drops the udra errors, so that the count below is for the tw file alone.
    log.clear();
    EXPECT_EQ(config::chargeTableName("ChargeList", edition("tw", "")), "ChargeList");
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.contains("config_charge_tw.json"));
}

TEST_F(ChargeTablesTest, RebateWithoutItsCapIsUncapped) {
    patch("config/config_holiday_util", R"({"ChargeReturnGolds": {"normal": [250]},
                                            "LimitConstant": {}})");
    // -1 means that there is no cap, so 6480 at 50 gives the full 3240. The exclusion list still
    // applies, and 250 gives 0.
    EXPECT_EQ(config::chargeReturnMaxGold(), -1);
    EXPECT_EQ(config::chargeRebateBadge(6480, 50, edition("", "")), 3240);
    EXPECT_EQ(config::chargeRebateBadge(250, 50, edition("", "")), 0);
}

}  // namespace
