/*
 * Drives the forge's cost strip as a player would: the tests fill the bags, show an item on a tab,
 * tap a cell or the make button, and answer the picker dialog. They then read back the strip's
 * texts and material records, the requests sent and the events fired. The config tables must be in
 * place before show(), because the strip's prices and stone choices come from them.
 */
#include <gtest/gtest.h>

#include "common/goods_item.h"
#include "engine/widgets/widget.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equipforge/equipforge_events.h"
#include "game/equipforge/forge_cost_fixture.h"

namespace {

using engine::Value;
using forge_cost_testing::ForgeCostTest;
namespace Bag_Code = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;

constexpr int64_t kStone = 36040;  // a five-element stone
constexpr int64_t kLucky = 36033;

class ForgeCostStonesTest : public ForgeCostTest {
  protected:
    // ResonateConsume is keyed by level and then by stone bid. Filling level 80 alone leaves item
    // 10090, at level 90, without any stone to offer, which the first test relies on.
    void SetUp() override {
        ForgeCostTest::SetUp();
        itemRow(10080, {{"type", Value(100)}, {"lev", Value(80)}});
        itemRow(10090, {{"type", Value(100)}, {"lev", Value(90)}});
        Value at80 = Value::table();
        at80.set(kStone, row({{"item_bid", Value(kStone)},
                              {"item_num", Value(2)},
                              {"need_coin", Value(5000)},
                              {"arg_level", Value(1)}}));
        Value consume = Value::table();
        consume.set(80, at80);
        replaceTable("ResonateConsume", consume);
        recordEvents({game::EquipForgeEvents::CHANGE_STONE_SUCCESS});
    }
    // Drains after the tap so that a caller can assert on the next line.
    void tapCell(int k) {
        tapNode(strip().goodsItem(k)->getRootWnd().get());
        drain();
    }
};

TEST_F(ForgeCostStonesTest, TheChosenFiveElementStoneStaysWithItsItemUntilItsLevelLosesIt) {
    fillBag(Bag_Code::BACKPACK, {stack(501, kStone, 2)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10080), equip(10, 10080)});
    show(9, Tab::RESONANCE);
    EXPECT_EQ(count(1), "");
    EXPECT_EQ(name(2), "置入五行石");

    // Making without a stone asks for one and opens the picker.
    make();
    EXPECT_EQ(lastToast(), "请选择五行石！");
    tapDialogButton("选择");
    // Both texts come from the level 80 row: need_coin is 5000, and the two stones in the bag meet
    // item_num 2, giving "2/2". Choosing sends nothing yet.
    EXPECT_EQ(count(1), "5000");
    EXPECT_EQ(count(2), "2/2");
    EXPECT_TRUE(sent(17709).empty());

    // Item 10 has the same bid as item 9, so its empty cell shows that the choice is kept by item
    // id and not by kind.
    show(10, Tab::RESONANCE);
    EXPECT_EQ(name(2), "置入五行石");
    show(9, Tab::RESONANCE);
    EXPECT_EQ(count(2), "2/2");
    make();
    ASSERT_EQ(sent(17709).size(), 1u);
    EXPECT_EQ(sent(17709)[0]["id"].toInt(), 9);
    EXPECT_EQ(sent(17709)[0]["bid"].toInt(), kStone);
    EXPECT_TRUE(sent(10560).empty()) << "resonance asks no prices";

    // Level 90 has no such stone: the choice is gone.
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10090)});
    show(9, Tab::RESONANCE);
    EXPECT_EQ(name(2), "置入五行石");
    EXPECT_EQ(strip().resonance_matrials[1]["num"].toInt(), 0);
}

TEST_F(ForgeCostStonesTest, LuckyStonesPutInRaiseTheRateAndTakenOutLowerItAgain) {
    Value cost = Value::table();
    Value byType = Value::table();
    // The price sits under 6, one above the 5 that item 9 is made with below, and then under 100.
    byType.set(100, row({{"coin", Value(100)}, {"stone_bid", Value(36001)}, {"num", Value(1)}}));
    cost.set(6, byType);
    replaceTable("IntensifyCost", cost);
    Value limit = Value::table();
    limit.set(40, row({{"max_lev", Value(18)}}));
    replaceTable("IntensifyLimit", limit);
    Value stones = Value::table();
    stones.set(kLucky, row({{"type", Value(1)}, {"rate", Value(50)}, {"limit", Value(5)}}));
    replaceTable("IntensifyStoneConfig", stones);
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 1), stack(502, kLucky, 3)});
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 5)});
    show(9, Tab::STRENGTHEN);

    tapCell(3);
    tapDialogButton("选择");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].args[0].toInt(), 9);
    EXPECT_EQ(fired[0].args[1].toInt(), 50);  // one stone
    EXPECT_EQ(strip().strength_matrials[3]["is_add"].toInt(), kLucky);

    // With a stone already in, the same tap takes it out without a dialog and fires the rate
    // again, now 0.
    tapCell(3);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].args[1].toInt(), 0);
    EXPECT_EQ(name(3), "置入幸运石");
    EXPECT_TRUE(strip().strength_matrials[3]["is_add"].isNil());

    // The charm in the bag goes in at once.
    fillBag(Bag_Code::BACKPACK, {stack(503, 36009, 1)});
    tapCell(4);
    // Here is_add holds the item's id, 503, while cell 3 above holds the stone's bid.
    EXPECT_EQ(strip().strength_matrials[4]["is_add"].toInt(), 503);
    EXPECT_EQ(name(4), "物品36009");
}

}  // namespace
