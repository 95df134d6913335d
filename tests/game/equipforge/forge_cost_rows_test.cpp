/*
 * Drives the forge's cost strip through the shared fixture and checks what one refill leaves
 * behind: the visible cells, their names and counts, the shortage and cost lists, and the quote
 * requests sent. Each test replaces config tables, fills the bag and the worn equipment, then
 * calls show(), which refills the strip from that state. Requests pile up over a whole test, so
 * the expected totals include earlier refills. The level-up fixture builds on the strengthen one
 * and also records an event.
 */
#include <gtest/gtest.h>

#include "base/label_sizing.h"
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

// Strengthening here costs 5000 coin and two of stone 36001, so a bag holding one stone is short
// by exactly one.
class ForgeCostRowsTest : public ForgeCostTest {
  protected:
    void SetUp() override {
        ForgeCostTest::SetUp();
        // Keyed by the level to be reached, then by item type 100. Items at 0, 3 and 5 look up 1,
        // 4 and 6, so a strengthen case at another level needs its own row here.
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
    // The lucky stone cell is there at 3 but not at 0, and the charm cell joins it at 5, which
    // gives 2, 3 and 4 cells with coin and stone counted in.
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
        // Value lists count from 1, while the vector that sent() returns counts from 0; both kinds
        // of index are mixed below.
        EXPECT_EQ(s.lev_less[1]["item_bid"].toInt(), 36001);
        EXPECT_EQ(s.lev_less[1]["count"].toInt(), 1);
        ASSERT_EQ(s.cost_goods_list.size(), 1);
        EXPECT_EQ(s.cost_goods_list[1]["num"].toInt(), 1);
        EXPECT_EQ(s.is_luck_stone, c.cells > 2);
    }
    // Checked before the push, so that the visible text after it can only come from the day
    // opening.
    EXPECT_FALSE(strip().luck_desc->isVisible());
    // The merged servers' lucky day opens.
    play(R"([{"send": 16605, "fields": {"status": [{"bid": 95026, "code": 1}]}}])");
    EXPECT_TRUE(show(9, Tab::STRENGTHEN).luck_desc->isVisible()) << "a lucky day";
    // Each refill asked for both quotes of its shortage.
    const auto prices = sent(10560);
    // Three refills in the loop and one for the lucky day, each with the stone still short.
    ASSERT_EQ(prices.size(), 4u);
    EXPECT_EQ(prices[0]["args"][1]["id"].toInt(), 36001);
    const auto gold = sent(10532);
    ASSERT_EQ(gold.size(), 4u);
    EXPECT_EQ(gold[0]["type"].toInt(), 4);
    EXPECT_EQ(gold[0]["item_id"].toInt(), 9);
}

// A refused item must leave no costs behind: with the shortage and cost lists empty, no price
// request goes out either.
TEST_F(ForgeCostRowsTest, AnItemBelowTheOperationsLevelShowsTheNoticeAndTheAlertOnly) {
    struct Case {
        const char* tab;
        int64_t lev;
        const char* notice;
        const char* word;
    };
    // Each level lies 5 below the one its notice names, for example 25 against 30 for
    // strengthening.
    const Case cases[] = {{Tab::STRENGTHEN, 25, "30级", "强化"},
                          {Tab::XI_LIAN, 35, "40级", "重铸"},
                          {Tab::QUALITY, 45, "50级", "炼神"}};
    fillBag(Bag_Code::BACKPACK, {stack(501, 36001, 0)});
    int64_t id = 20;
    for (const Case& c : cases) {
        itemRow(10000 + c.lev, {{"type", Value(100)}, {"lev", Value(c.lev)}});
        // A fresh item id for each case, 21 to 23, and a row such as 10025 for level 25, so no
        // case reuses the item of the one before.
        fillBag(Bag_Code::ROLE_EQUIP, {equip(++id, 10000 + c.lev)});
        const auto& s = show(id, c.tab);
        EXPECT_EQ(visibleCells(), 0) << c.tab;
        EXPECT_TRUE(s.lev_notice->isVisible()) << c.tab;
        EXPECT_NE(s.lev_notice->getString().find(c.notice), std::string::npos)
            << s.lev_notice->getString();
        EXPECT_TRUE(dialogShows(std::string("方可") + c.word + "装备")) << screenText();
        EXPECT_EQ(s.lev_less.size(), 0);
        EXPECT_EQ(s.cost_goods_list.size(), 0);
    }
    EXPECT_TRUE(sent(10560).empty());
}

// Adds the upgrade and level-drop tables to the strengthen setup, for an item of type 100 going up
// to band 50.
class ForgeCostLevelUpTest : public ForgeCostRowsTest {
  protected:
    void SetUp() override {
        ForgeCostRowsTest::SetUp();
        Value byBand = Value::table();
        // The first two numbers of an item_list3 entry choose the role it is for, the last two are
        // the item and its amount. The tests expect 36003, so the entry starting 1, 1 is the one
        // that matches and 36040 must not appear.
        byBand.set(
            50,
            list({row({{"coin", Value(8000)},
                       {"item_list1", list({Value(36002), Value(3)})},
                       {"item_list3", list({list({Value(2), Value(0), Value(36040), Value(1)}),
                                            list({Value(1), Value(1), Value(36003), Value(1)})})},
                       {"item_list4", list({Value(37001), Value(1)})}})}));
        Value upgrade = Value::table();
        upgrade.set(100, byBand);
        replaceTable("UpgradeConfig", upgrade);
        Value drop = Value::table();
        Value at50 = Value::table();
        // Reaching band 50 from +12 leaves +8. There is no entry for +5, so that level has nothing
        // to lose.
        at50.set(12, Value(8));
        drop.set(50, at50);
        replaceTable("LevUpDropIntensifyConfig", drop);
        recordEvents({game::EquipForgeEvents::EQUIPFORGE_USE_JICHENG});
    }
};

// The cell depends on the level kept after the upgrade compared with the present one, not on the
// present level alone.
TEST_F(ForgeCostLevelUpTest, TheInheritCellShowsOnlyWhenTheLevelUpWouldLowerTheStrengthenLevel) {
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 3), stack(502, 36003, 0)});
    struct Case {
        int64_t intensify;
        int64_t breach;
        bool inherit;
    };
    // Stage 1 keeps 10 (still below 12), stage 2 keeps 13.
    const Case cases[] = {{12, 0, true}, {12, 1, true}, {12, 2, false}, {5, 0, false}};
    for (const Case& c : cases) {
        // Recorded events last across cases; without this the count below would include the event
        // of an earlier one.
        fired.clear();
        fillBag(Bag_Code::ROLE_EQUIP,
                {equip(9, 10040, c.intensify,
                       {{common::GoodsVo::AttrExt::equip_breach_lev, c.breach}})});
        const auto& s = show(9, Tab::UPDATE_LEV);
        // Coin, the listed stone and the stone of the role's career and sex.
        EXPECT_EQ(name(3), "物品36003");
        EXPECT_EQ(count(2), "3/3");
        EXPECT_EQ(countColour(2), 302);
        EXPECT_EQ(visibleCells(), c.inherit ? 4 : 3) << c.intensify << "/" << c.breach;
        EXPECT_EQ(s.is_extend_fu, c.inherit);
        EXPECT_EQ(fired.size(), c.inherit ? 1u : 0u);
        if (c.inherit) {
            // The inherit cell comes after coin and the two stones, so it is cell 4 and its
            // material sits under the same index.
            EXPECT_EQ(name(4), "置入继承符");
            EXPECT_EQ(s.lev_matrials[4]["is_jicheng_fu"].toBool(), true);
        }
    }
}

TEST_F(ForgeCostRowsTest, PricesAreAskedForEveryCountedCellOnceOneIsShortAndNeverForBreach) {
    Value recast = Value::table();
    Value byBand = Value::table();
    byBand.set(40, list({row({{"coin", Value(100)},
                              {"item_list1", list({Value(36002), Value(2)})},
                              {"item_list2", list({Value(36003), Value(1)})}})}));
    recast.set(100, byBand);
    replaceTable("RecastConfig", recast);
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 0)});

    // The recast needs two of 36002 and one of 36003; 5 and 1 cover both.
    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 5), stack(502, 36003, 1)});
    show(9, Tab::XI_LIAN);
    EXPECT_TRUE(sent(10560).empty()) << "nothing short";

    fillBag(Bag_Code::BACKPACK, {stack(501, 36002, 1), stack(502, 36003, 1)});
    show(9, Tab::XI_LIAN);
    auto asked = sent(10560);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0]["args"].size(), 2);
    // Only 36002 is short (1 of 2), yet 36003 is priced as well although its 1 of 1 is covered.
    EXPECT_EQ(asked[0]["args"][1]["id"].toInt(), 36002);
    EXPECT_EQ(asked[0]["args"][2]["id"].toInt(), 36003);

    // Breach: the stone is short, but no price is asked.
    fillBag(Bag_Code::ROLE_EQUIP, {equip(9, 10040, 12)});
    const auto& s = show(9, Tab::BREACH);
    EXPECT_EQ(s.lev_less.size(), 1);
    EXPECT_EQ(count(2), "0/4");
    // Still the single request from the recast above: the breach refill added none, though its
    // shortage is listed.
    EXPECT_EQ(sent(10560).size(), 1u);
}

}  // namespace
