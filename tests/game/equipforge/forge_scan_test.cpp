/*
 * Checks the functions that look across the worn items and the bag: the scans behind the tab and
 * navigation dots, the pick for a breach, jewel inlay and upgrade, and the highest and lowest
 * levels. Glow effects, display names and resonance sets are checked on single items or types. A
 * scan sees only what wear() has put on, so wearing and role() come before it. The scans answer
 * twice, by return value and by events that the fixture records, and the tests compare both.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/equip/equip_events.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/forge_fixture.h"

namespace {

using common::GoodsVoPtr;
using engine::Value;
using forge_testing::Ext;
using forge_testing::ForgeTest;
using game::EquipForgeCalculate;

// Adds items at levels around the forge's limits and four jewels, 2011 to 2014, whose levels 3, 2,
// 4 and 3 decide what fits and what may be upgraded.
class ForgeScanTest : public ForgeTest {
  protected:
    void SetUp() override {
        ForgeTest::SetUp();
        item(1060, R"({"type": 100, "lev": 60})");
        item(1070, R"({"type": 105, "lev": 70})");
        item(1080, R"({"type": 103, "lev": 80})");
        item(1081, R"({"type": 100, "lev": 85})");
        item(1035, R"({"type": 104, "lev": 35, "name": "头盔"})");
        item(1108, R"({"type": 108, "lev": 60})");
        item(4700, R"({"type": 47, "lev": 1})");
        item(2011, R"({"type": 11, "lev": 3})");
        item(2012, R"({"type": 11, "lev": 2})");
        item(2013, R"({"type": 13, "lev": 4})");
        item(2014, R"({"type": 14, "lev": 3})");
    }
    // The CHECK_TABBAR_STATUS reports, as "<kind> <any>".
    std::vector<std::string> tabs() const {
        // Keeps the order of firing and one entry for each report, so a tab reported twice appears
        // twice.
        std::vector<std::string> out;
        for (const auto& f : eventsNamed(game::EquipEvents::CHECK_TABBAR_STATUS))
            out.push_back(f.args.at(0).toText() + " " + (f.args.at(1).toBool() ? "1" : "0"));
        return out;
    }
};

TEST_F(ForgeScanTest, APartnerWithoutItemsTurnsEveryTabDotOff) {
    // Level and coins are far above the needs, so the missing items are the only reason left for a
    // false answer.
    role(100, 1000000);
    EXPECT_FALSE(EquipForgeCalculate::checkIsUpdateStrength(77));
    EXPECT_FALSE(EquipForgeCalculate::checkIsUpdateLev(77));
    EXPECT_FALSE(EquipForgeCalculate::checkIsUpdateXilian(77));
    EXPECT_FALSE(EquipForgeCalculate::checkIsUpdateStar(77));
    // Each scan reports its tab even when it finds nothing; otherwise a dot lit earlier would stay
    // on.
    EXPECT_EQ(tabs(),
              (std::vector<std::string>{"intensify 0", "lev_up 0", "xilian 0", "shengxing 0"}));
}

TEST_F(ForgeScanTest, AllForgeScanLightsTheNavDotForOneAffordableStrengthen) {
    // Both items are at +0 and so need row 1, but the row covers only type 100. The price is 10
    // coins and no stone, exactly what the role has.
    table("IntensifyCost", R"({"1": {"100": {"coin": 10, "stone_bid": 0, "num": 0}}})");
    role(100, 10);
    const GoodsVoPtr ready = wear(vo(1060, {{Ext::extract_rate, 100}}));
    const GoodsVoPtr other = wear(vo(1070, {{Ext::extract_rate, 100}}));
    EXPECT_TRUE(EquipForgeCalculate::checkAllEquip(0));
    const auto nav = eventsNamed("NavContants.TISHI_FUN");
    // One event for the whole scan: the navigation dot gets the combined answer, not one message
    // per tab or item.
    ASSERT_EQ(nav.size(), 1u);
    EXPECT_EQ(nav[0].args.at(0).toText(), "FUN_SMITH");
    EXPECT_TRUE(nav[0].args.at(1).toBool());
    // The level-up scan ran first and found nothing; every item's strengthen dot was renewed
    // (the second item has no cost row).
    const auto reported = tabs();
    EXPECT_EQ(reported.front(), "lev_up 0");
    EXPECT_NE(std::find(reported.begin(), reported.end(), "intensify 1"), reported.end());
    const auto flags = itemFlags();
    EXPECT_NE(
        std::find(flags.begin(), flags.end(), "intensify " + std::to_string(ready->id) + " true"),
        flags.end());
    EXPECT_NE(
        std::find(flags.begin(), flags.end(), "intensify " + std::to_string(other->id) + " false"),
        flags.end());
}

TEST_F(ForgeScanTest, BreachPickPrefersADueItemElseTheFirstHighEnough) {
    wear(vo(1060));
    wear(vo(1070));
    // Levels 60 and 70 are both too low to be picked.
    EXPECT_FALSE(EquipForgeCalculate::isRoleEquipUpToBreakUp().found);
    const GoodsVoPtr high = wear(vo(1080, {}, 3));
    auto pick = EquipForgeCalculate::isRoleEquipUpToBreakUp();
    ASSERT_TRUE(pick.found);
    // At +3 no breach is due on this item, but its level 80 is enough to make it the fallback.
    EXPECT_EQ(pick.item->id, high->id);
    const GoodsVoPtr due = wear(vo(1081, {}, 12));
    pick = EquipForgeCalculate::isRoleEquipUpToBreakUp();
    // The level 85 item at +12 has a breach due and therefore replaces the fallback, although that
    // one was put on earlier.
    EXPECT_EQ(pick.item->id, due->id);
}

TEST_F(ForgeScanTest, GlowFromStrengthenSevenOrNineForFateStones) {
    table("ResonateAttrEffect", R"({"5": {"name": "烈焰", "effect": "E61000"}})");
    // Type 47 needs +9 to glow, so +7 gives no effect, while the same +7 is enough for type 100
    // below.
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(*vo(4700, {}, 7)), "");
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(*vo(4700, {}, 9)), "E60542");
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(*vo(1060, {}, 7)), "E60542");
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(*vo(1060, {}, 6)), "");
    // An active resonance replaces the common glow with the effect of its own row.
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(
                  *vo(1060, {{Ext::cur_red_isActivate, 1}, {Ext::cur_red_prefixId, 5}}, 8)),
              "E61000");
    // Prefix 6 has no row, so the common glow is used instead of none.
    EXPECT_EQ(EquipForgeCalculate::getStrengthEffectName(
                  *vo(1060, {{Ext::cur_red_isActivate, 1}, {Ext::cur_red_prefixId, 6}}, 8)),
              "E60542");
}

TEST_F(ForgeScanTest, DisplayNames) {
    table("ResonateAttrEffect", R"({"5": {"name": "烈焰", "effect": "E61000"}})");
    EXPECT_EQ(EquipForgeCalculate::getEquipNameByVo(vo(1035)).name, "头盔");
    // The strengthen suffix is left off at +0.
    EXPECT_EQ(EquipForgeCalculate::getEquipNameStrengthByVo(vo(1035)).name, "头盔");
    EXPECT_EQ(EquipForgeCalculate::getEquipNameStrengthByVo(vo(1035, {}, 3)).name, "头盔 +3");
    // A prefix id without a row leaves an empty prefix before the full stop.
    EXPECT_EQ(EquipForgeCalculate::getEquipNameByVo(vo(1035, {{Ext::cur_red_prefixId, 9}})).name,
              ".头盔");
    // The fourth argument of 5 in lianshen_lev puts the bracketed word in front; the text passed
    // last is used as the prefix and followed by the full stop.
    EXPECT_EQ(
        EquipForgeCalculate::getEquipNameByVo(vo(1035, {{Ext::lianshen_lev, 5}}), 0, "P").name,
        "[神话] P.头盔");
    // Here the prefix comes from the id passed to the call, as the item itself carries none.
    EXPECT_EQ(EquipForgeCalculate::getEquipNameByVo(vo(1035, {{Ext::lianshen_lev, 5}}), 5).name,
              "[神话] 烈焰.头盔");
    // A null item and a bid without an item row both give an empty name, so a caller may ask
    // without checking first.
    EXPECT_EQ(EquipForgeCalculate::getEquipNameByVo(nullptr).name, "");
    EXPECT_EQ(EquipForgeCalculate::getEquipNameByVo(vo(999)).name, "");
}

TEST_F(ForgeScanTest, ResonanceSetsPutTypeOneHundredSevenFirst) {
    // Shipped sample set: 105 needs 103, 103 needs 107, 107 needs 105.
    EXPECT_EQ(EquipForgeCalculate::getTaoTypeList(105), (std::vector<int64_t>{107, 103, 105}));
    // A type without a set still yields a list with itself in it.
    EXPECT_EQ(EquipForgeCalculate::getTaoTypeList(104), (std::vector<int64_t>{104}));
    table("ResonateActivate",
          R"({"105": {"need_eqm_type": 103, "desc": "套"}, "103": {"desc": "三件"}})");
    // The name is taken from the needed type's row: 105 needs 103 and gets that row's text, not
    // its own. Type 103 needs nothing here, and 106 has no row, so both are empty.
    EXPECT_EQ(EquipForgeCalculate::getPrefixTypeName(105), "三件");
    EXPECT_EQ(EquipForgeCalculate::getPrefixTypeName(103), "");
    EXPECT_EQ(EquipForgeCalculate::getPrefixTypeName(106), "");
}

TEST_F(ForgeScanTest, InlayChecksSocketsKindsAndLevels) {
    role(35);
    // Joins the outcome with the second result, which is the jewel to use on success and the
    // reason on failure.
    const auto inlay = [](const GoodsVoPtr& item) {
        const auto r = EquipForgeCalculate::isInlayJewelByVo(*item);
        return (r.ok() ? std::string("true ") : std::string("false ")) + r.extra.toText();
    };
    stock(2013, 1);
    stock(2012, 1);
    // Level 35 has one socket: full with one jewel whatever the bag holds.
    EXPECT_EQ(inlay(withJewels(vo(1035), {2011})), "false full_stone");
    // More jewels than sockets (a shrunk socket table) is as full.
    EXPECT_EQ(inlay(withJewels(vo(1035), {2011, 2013})), "false full_stone");
    // The bag holds 2013 at level 4 and 2012 at level 2. This item takes jewels up to level 3, so
    // 2012 is offered although it was stocked second.
    EXPECT_EQ(inlay(vo(1035)), "true 2012");
    EXPECT_EQ(inlay(vo(1108)), "false equip_type");
    // Two inlaid jewels of type 11 block the bag's type 11 jewel; type 13 fits.
    EXPECT_EQ(inlay(withJewels(vo(1060), {2011, 2011})), "true 2013");
    role(34);
    EXPECT_EQ(inlay(vo(1035)), "false lev_down");
    // The refusal by level is reported too, under id 0, as this item was built without being put
    // on.
    EXPECT_EQ(itemFlags().back(), "xiangqian 0 false");
}

TEST_F(ForgeScanTest, JewelUpgradeMaterialsAndArrow) {
    // The two tables run in opposite directions: the first leads from a jewel to what it can
    // become, the second from a product to the material and count it takes.
    table("ItemIsFuse", R"({"2012": [2011], "2011": [2014]})");
    table("ItemRoleFuse", R"({"2011": [{"fuse": [[2012, 3]], "lev": 1}],
                              "2014": [{"fuse": [[2011, 2]], "lev": 1}]})");
    // 2012 has no recipe of its own: its first product's recipe.
    ASSERT_TRUE(EquipForgeCalculate::calcJewelLevelUpNum(2012));
    EXPECT_EQ(*EquipForgeCalculate::calcJewelLevelUpNum(2012),
              (std::pair<int64_t, int64_t>{2012, 3}));
    // 2011 is made from 2012 (lev 1): the first product of 2012, 2011, gives its recipe.
    EXPECT_EQ(*EquipForgeCalculate::calcJewelLevelUpNum(2011),
              (std::pair<int64_t, int64_t>{2012, 3}));
    // Jewel 2013 appears in neither table, so there is no pair at all; callers must test the
    // result before reading it.
    EXPECT_FALSE(EquipForgeCalculate::calcJewelLevelUpNum(2013));
    Value jewel = Value::table();
    jewel.set("bid", Value(2012));
    const GoodsVoPtr item = vo(1035);  // takes jewels up to level 3
    EXPECT_EQ(EquipForgeCalculate::isJewelUpLev(*item, jewel).extra.toText(), "less_matrial");
    stock(2012, 3);
    EXPECT_TRUE(EquipForgeCalculate::isJewelUpLev(*item, jewel).ok());
    jewel.set("bid", Value(2011));
    // Jewel 2011 is already level 3, the most this item takes, so the limit is the answer.
    EXPECT_EQ(EquipForgeCalculate::isJewelUpLev(*item, jewel).extra.toText(), "lev_limit");
}

TEST_F(ForgeScanTest, ExtremesAndPickersOverTheWornItems) {
    const auto none = EquipForgeCalculate::getMaxMinEquipStrengthLev();
    EXPECT_EQ(none.highest, 0);
    // With nothing worn, the search keeps its starting values, 0 and 1000. The lowest value means
    // something only if an item comes with it.
    EXPECT_EQ(none.lowest, 1000);
    EXPECT_FALSE(none.highItem);
    const GoodsVoPtr a = wear(vo(1060, {}, 4));
    const GoodsVoPtr b = wear(vo(1070, {}, 9));
    const auto ext = EquipForgeCalculate::getMaxMinEquipStrengthLev();
    EXPECT_EQ(ext.highest, 9);
    EXPECT_EQ(ext.highItem->id, b->id);
    EXPECT_EQ(ext.lowest, 4);
    EXPECT_EQ(ext.lowItem->id, a->id);
    EXPECT_EQ(EquipForgeCalculate::getEquipVoByType(105)->id, b->id);
    EXPECT_FALSE(EquipForgeCalculate::getEquipVoByType(106));
    // Items are worn by now, but none holds a jewel, so the inlay search still gives its starting
    // value.
    EXPECT_EQ(EquipForgeCalculate::getMaxMinInlayLev().lowest, 1000);
}

}  // namespace
