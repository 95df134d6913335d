#include <gtest/gtest.h>

#include "common/node_utils.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/forge_cost_fixture.h"

namespace {

using engine::Value;
using forge_cost_testing::ForgeCostTest;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;

constexpr int64_t kA = 36002;  // 2 missing, 100 a piece
constexpr int64_t kB = 36003;  // 3 missing, 60 a piece

// A level-up of 10040 for 750 coin and the two stones, none of them held.
class ForgeCostQuotesTest : public ForgeCostTest {
  protected:
    void SetUp() override {
        ForgeCostTest::SetUp();
        Value byBand = Value::table();
        byBand.set(50, list({row({{"coin", Value(750)},
                                  {"item_list1", list({Value(kA), Value(2)})},
                                  {"item_list2", list({Value(kB), Value(3)})}})}));
        Value upgrade = Value::table();
        upgrade.set(100, byBand);
        replaceTable("UpgradeConfig", upgrade);
        assets(1000);
        fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
        fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040), equip(10, 10040)});
    }
    static bool shows(const std::string& label, int64_t total, int64_t colour) {
        return label.find(common::tranformC3bTostr(colour)) != std::string::npos &&
               label.find(">" + std::to_string(total) + "<") != std::string::npos;
    }
};

TEST_F(ForgeCostQuotesTest, PricesAreAllottedCheapestFirstAndTheRestIsOfferedForGold) {
    const auto& s = show(9, Tab::UPDATE_LEV);
    ASSERT_EQ(sent(10560).size(), 1u);
    ASSERT_EQ(sent(10532).size(), 1u);
    EXPECT_EQ(sent(10532)[0]["type"].toInt(), 1);

    // Answered in the reverse order of the request: B first.
    answerPrices({{kB, 2, 60}, {kA, 2, 100}});
    answerGold(40);
    // 1000 - 750 leaves 250: B (180) is paid, A (200) cannot take one piece of 100 from 70.
    EXPECT_TRUE(shows(price(3), 180, 301)) << price(3);
    EXPECT_TRUE(shows(price(2), 200, 311)) << price(2);
    const Value coin = s.use_coin_goods;
    ASSERT_EQ(coin.size(), 2);
    EXPECT_EQ(coin[1]["bid"].toInt(), kB);
    EXPECT_EQ(coin[2]["need_num"].toInt(), 200);
    EXPECT_EQ(coin[2]["need_goods_num"].toInt(), 2);
    const Value buy = s.purchaseList();
    ASSERT_EQ(buy.size(), 1);
    EXPECT_EQ(buy[1]["item_bid"].toInt(), kA);
    EXPECT_EQ(buy[1]["count"].toInt(), 2);
    ASSERT_TRUE(s.gold_value.has_value());
    EXPECT_EQ(*s.gold_value, 40);
}

TEST_F(ForgeCostQuotesTest, PartOfAShortageIsPaidWhenTheBalanceCoversSomePieces) {
    assets(1050);  // 300 left after the level-up's own coin
    const auto& s = show(9, Tab::UPDATE_LEV);
    answerPrices({{kB, 2, 200}, {kA, 2, 100}});
    // A first (100 a piece, 200): paid, 100 left; B (600) takes no piece of 200.
    const Value coin = s.use_coin_goods;
    ASSERT_EQ(coin.size(), 2);
    EXPECT_FALSE(coin[1]["is_need_gold"].toBool());
    EXPECT_EQ(coin[2]["need_goods_num"].toInt(), 3);

    // 250 left; equal units keep the answer's order, B then A: B pays two of its three
    // pieces (100 and one piece left), A none.
    assets(1000);
    show(9, Tab::UPDATE_LEV);
    answerPrices({{kB, 2, 100}, {kA, 2, 100}});
    const Value again = strip().use_coin_goods;
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[1]["bid"].toInt(), kB);
    EXPECT_EQ(again[1]["need_num"].toInt(), 100);
    EXPECT_EQ(again[1]["need_goods_num"].toInt(), 1);
    EXPECT_EQ(again[2]["need_num"].toInt(), 200);
    EXPECT_EQ(again[2]["need_goods_num"].toInt(), 2);
}

// Quotes asked on a lost connection are never answered: the first answers on the new one are
// the new requests', with or without a relogin.
TEST_F(ForgeCostQuotesTest, QuotesLostWithTheConnectionLeaveNothingWaiting) {
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relogin" : "lost connection");
        show(9, Tab::UPDATE_LEV);
        drain();
        reconnect(relogin);
        fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
        fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040), equip(10, 10040)});
        show(9, Tab::UPDATE_LEV);
        answerPrices({{kB, 2, 60}, {kA, 2, 100}});
        answerGold(40);
        EXPECT_EQ(strip().use_coin_goods.size(), 2);
        EXPECT_EQ(strip().gold_value.value_or(-1), 40);
    }
}

TEST_F(ForgeCostQuotesTest, AStaleOrMispairedQuoteIsNeverShownNorKept) {
    show(9, Tab::UPDATE_LEV);
    show(10, Tab::UPDATE_LEV);  // another item: the first quotes are stale
    answerPrices({{kB, 2, 60}, {kA, 2, 100}});
    answerGold(40);
    EXPECT_EQ(price(2), "");
    EXPECT_EQ(price(3), "");
    EXPECT_EQ(strip().use_coin_goods.size(), 0);
    EXPECT_FALSE(strip().gold_value.has_value());

    // The answers to the second refill's own requests apply.
    answerPrices({{kB, 2, 60}, {kA, 2, 100}});
    answerGold(40);
    EXPECT_EQ(strip().use_coin_goods.size(), 2);
    EXPECT_EQ(strip().gold_value.value_or(-1), 40);

    // A refill clears what it held; a quote prices the entry of its id, in whatever order
    // the answer lists them.
    show(10, Tab::UPDATE_LEV);
    EXPECT_FALSE(strip().gold_value.has_value());
    EXPECT_EQ(strip().use_coin_goods.size(), 0);
    answerPrices({{kA, 2, 100}, {kB, 2, 60}});
    EXPECT_EQ(strip().use_coin_goods.size(), 2);
    EXPECT_TRUE(shows(price(3), 180, 301)) << price(3);
    EXPECT_TRUE(shows(price(2), 200, 311)) << price(2);
}

TEST_F(ForgeCostQuotesTest, AShortAnswerBuysNothingUntilEveryShortageWasPriced) {
    assets(1000, 0, 500);
    show(9, Tab::UPDATE_LEV);
    answerGold(40);
    answerPrices({{kB, 2, 60}});  // leaves A out: B is priced all the same
    EXPECT_TRUE(shows(price(3), 180, 301)) << price(3);
    EXPECT_EQ(price(2), "");
    make();
    EXPECT_TRUE(sent(17703).empty()) << "40 gold would buy a stone whose price was not shown";
    EXPECT_EQ(sent(10560).size(), 2u);

    answerGold(40);
    answerPrices({{kB, 2, 60}, {kA, 2, 100}});
    make();
    EXPECT_TRUE(sent(17703).empty());
    EXPECT_TRUE(dialogShows("材料不足")) << screenText();
}

}  // namespace
