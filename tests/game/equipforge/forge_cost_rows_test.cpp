#include <gtest/gtest.h>

#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_cost_fixture.h"

namespace {

using engine::Value;
using forge_cost_testing::ForgeCostTest;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;

class ForgeCostRowsTest : public ForgeCostTest {
  protected:
    void SetUp() override {
        ForgeCostTest::SetUp();
        Value cost = Value::table();
        for (int64_t next : {1, 4, 6}) {
            Value byType = Value::table();
            byType.set(
                100, row({{"coin", Value(5000)}, {"stone_bid", Value(36001)}, {"num", Value(2)}}));
            cost.set(next, byType);
        }
        replaceTable("IntensifyCost", cost);
        Value limit = Value::table();
        limit.set(40, row({{"max_lev", Value(18)}}));
        replaceTable("IntensifyLimit", limit);
    }
};

TEST_F(ForgeCostRowsTest, StrengthenRowOffersTheOptionalCellsOfTheNextLevel) {
    struct Case {
        int64_t intensify;
        int cells;
        const char* third;
        const char* fourth;
    };
    const Case cases[] = {
        {0, 2, "", ""}, {3, 3, "置入幸运石", ""}, {5, 4, "置入幸运石", "置入保护符"}};
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1)});
    for (const Case& c : cases) {
        fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, c.intensify)});
        const auto& s = show(9, Tab::STRENGTHEN);
        EXPECT_EQ(visibleCells(), c.cells) << c.intensify;
        EXPECT_EQ(name(3), c.third) << c.intensify;
        EXPECT_EQ(name(4), c.fourth) << c.intensify;
        // The stone is short by one: red, one shortage, one cost entry.
        EXPECT_EQ(count(2), "1/2");
        EXPECT_EQ(countColour(2), 311);
        ASSERT_EQ(s.lev_less.size(), 1);
        EXPECT_EQ(s.lev_less[1]["item_bid"].toInt(), 36001);
        EXPECT_EQ(s.lev_less[1]["count"].toInt(), 1);
        ASSERT_EQ(s.cost_goods_list.size(), 1);
        EXPECT_EQ(s.cost_goods_list[1]["num"].toInt(), 1);
        EXPECT_EQ(s.is_luck_stone, c.cells > 2);
    }
    // Each refill asked for both quotes of its shortage.
    const auto prices = sent(10560);
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[0]["args"][1]["id"].toInt(), 36001);
    const auto gold = sent(10532);
    ASSERT_EQ(gold.size(), 3u);
    EXPECT_EQ(gold[0]["type"].toInt(), 4);
    EXPECT_EQ(gold[0]["item_id"].toInt(), 9);
}

}  // namespace
