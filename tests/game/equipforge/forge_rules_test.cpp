/*
 * Runs the forge's rule functions against small hand-written tables and checks the answer at both
 * sides of most limits. The fixture's item() rows and table() rows set the rules, role() sets
 * level and money, and stock() fills the bag; the static EquipForgeCalculate functions then read
 * that shared state, so it has to be in place before each call. Answers come back as a
 * ForgeResult, which shown() flattens into one string so that state and second result are compared
 * together. Where a call also reports a red dot, the test puts the item on with wear() and reads
 * the reports back with itemFlags().
 */
#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/forge_fixture.h"

namespace {

using common::GoodsVoPtr;
using engine::Value;
using forge_testing::Ext;
using forge_testing::ForgeTest;
using game::EquipForgeCalculate;
using game::ForgeResult;
namespace State = game::EquipForgeStateConst;

// "true", a state member, or "false" / "nil", then the second result when it has one.
std::string shown(const ForgeResult& r) {
    // Booleans and nil are spelled out before the general text conversion, so a state of nil (no
    // cost row) cannot be mistaken for an empty text.
    std::string out = r.state.isBool()  ? (r.state.toBool() ? "true" : "false")
                      : r.state.isNil() ? "nil"
                                        : r.state.toText();
    // An empty text as second result is written as two quotes. Without that, a result such as 6
    // with an empty extra would end in a bare space and be hard to tell from 6 alone.
    if (!r.extra.isNil())
        out += " " + (r.extra.isBool()           ? std::string(r.extra.toBool() ? "true" : "false")
                      : r.extra.toText().empty() ? std::string("\"\"")
                                                 : r.extra.toText());
    return out;
}

// Fixture with a small family of items linked by next_bid. The keys of next_bid are careers or
// career prefixes: 1030 leads to 1040 for key 1 and to 1041 for key 2, 1040 goes on only for key
// 2, 1042 has an empty list, 1043 offers both 2 and 21, and 1044 jumps straight to a level 90
// item. Changing a level or a link here moves the expected answers of several tests.
class ForgeRulesTest : public ForgeTest {
  protected:
    void SetUp() override {
        ForgeTest::SetUp();
        item(1085, R"({"type": 100, "lev": 85, "attr": {"atk_p": 100}})");
        item(1025, R"({"type": 100, "lev": 25})");
        item(1030, R"({"type": 100, "lev": 30, "next_bid": {"1": 1040, "2": 1041}})");
        item(1040, R"({"type": 100, "lev": 40, "next_bid": {"2": 1050}, "attr": {"atk_p": 200}})");
        item(1041, R"({"type": 100, "lev": 40})");
        item(1042, R"({"type": 100, "lev": 40, "next_bid": {}})");
        item(1043, R"({"type": 100, "lev": 40, "next_bid": {"2": 1050, "21": 1051}})");
        item(1044, R"({"type": 100, "lev": 40, "next_bid": {"1": 1090}})");
        item(1050, R"({"type": 100, "lev": 50})");
        item(1051, R"({"type": 100, "lev": 50})");
        item(1090, R"({"type": 100, "lev": 90})");
        item(3001, R"({"type": 204, "lev": 1})");
    }
};

TEST_F(ForgeRulesTest, ForgeOpensAtTheSmallestConstantAboveOne) {
    // The shipped constants hold partner_refine_rate 2.5: the forge opens at level 3, far below
    // every tab's own level. Kept as the tables give it.
    role(2);
    // Role levels are whole numbers, so against 2.5 level 2 still fails and level 3 is the first
    // that passes.
    EXPECT_FALSE(EquipForgeCalculate::isUpToOpenEquipLev().reached);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::isUpToOpenEquipLev().level, 2.5);
    role(3);
    EXPECT_TRUE(EquipForgeCalculate::isUpToOpenEquipLev().reached);
    // Neither value is above one: 1 itself does not count and 0.5 is below it. With no candidate
    // left, the level stays at 1000.
    table("EqmMiscConstant", R"({"a": {"val": 1}, "b": {"val": 0.5}})");
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::isUpToOpenEquipLev().level, 1000);
}

TEST_F(ForgeRulesTest, TabsOpenAtTheirOwnRoleLevel) {
    role(29);
    // At 29 the strengthen tab is one level short, while the level-up tab is already open. An
    // unknown tab name answers false instead of failing.
    EXPECT_FALSE(EquipForgeCalculate::isOpenTabByLev("intensify"));
    EXPECT_TRUE(EquipForgeCalculate::isOpenTabByLev("lev_up"));
    EXPECT_FALSE(EquipForgeCalculate::isOpenTabByLev("no_such_tab"));
    role(80);
    EXPECT_TRUE(EquipForgeCalculate::isOpenTabByLev("gongming"));
}

TEST_F(ForgeRulesTest, StrengthenLookupStopsAtTheCapAndAtADueBreach) {
    // Shipped: band 80 allows 15; breach stage 1 falls due at item level 80, strengthen 12.
    struct Case {
        // The strengthen level and the breach stage vary separately, because the same item at +12
        // is stopped or let through by its breach stage alone.
        int64_t bid, lev, breach;
        const char* answer;
    };
    // At +12 with stage 0 the due breach blocks the step, and with stage 1 the same item passes
    // until the band's cap of 15. The level 25 item and bid 999, for which SetUp adds no row,
    // share the answer lev_down.
    for (const Case& c : {Case{1085, 12, 0, "full_lev equip_ymj"}, Case{1085, 12, 1, "true"},
                          Case{1085, 15, 1, "full_lev equip_ymj"},
                          Case{1025, 0, 0, "lev_down false"}, Case{999, 0, 0, "lev_down false"}}) {
        SCOPED_TRACE(testing::Message() << c.bid << " +" << c.lev << " breach " << c.breach);
        EXPECT_EQ(
            shown(EquipForgeCalculate::getEquipNextStrengthVo(
                *vo(c.bid, {{Ext::extract_rate, 100}, {Ext::equip_breach_lev, c.breach}}, c.lev))),
            c.answer);
    }
}

TEST_F(ForgeRulesTest, PreviewIsADetachedCopyWithItsOwnPower) {
    // The stored power of 7 is deliberately not what the formula gives for this item, so a preview
    // that merely carried it over would show up.
    const GoodsVoPtr item =
        vo(1085, {{Ext::extract_rate, 100}, {Ext::equip_breach_lev, 1}, {Ext::power, 7}}, 12);
    const ForgeResult r = EquipForgeCalculate::getEquipNextStrengthVo(*item);
    ASSERT_TRUE(r.ok());
    ASSERT_TRUE(r.preview);
    EXPECT_EQ(r.preview->intensify_lev, 13);
    // The power has to be worked out from the preview itself, at +13, and not from the item it was
    // copied from.
    EXPECT_EQ(r.preview->getAttrExtByCode(Ext::power),
              EquipForgeCalculate::countEquipPower(*r.preview));
    // Writing to the preview tests the depth of the copy: if both objects shared one set of
    // extended attributes, the item's extract_rate would also drop from 100 to 1 and the check
    // below would fail.
    r.preview->setAttrExtByCode(Ext::extract_rate, 1);
    EXPECT_EQ(item->intensify_lev, 12);
    EXPECT_EQ(item->getAttrExtByCode(Ext::extract_rate), 100);
    EXPECT_EQ(item->getAttrExtByCode(Ext::power), 7);
}

TEST_F(ForgeRulesTest, StrengthenCostAndSuccessRate) {
    // The outer key is the level to be reached, not the present one: the item is at +1 and pays
    // row 2. The inner key is the item type.
    table("IntensifyCost", R"({"2": {"100": {"coin": 1000, "stone_bid": 36001, "num": 2}}})");
    const GoodsVoPtr item = vo(1085, {{Ext::extract_rate, 100}}, 1);
    role(30, 999);
    // Coins are looked at before stones. With 999 of 1000 coins and no stone in the bag, the
    // answer is the coin state 4, not the missing material.
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughStrength(*item)), "4");
    role(30, 1000);
    stock(36001, 1);
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughStrength(*item)), "less_matrial 36001");
    // stock() adds to what the bag holds, so this second stone makes up the 2 that the row asks
    // for.
    stock(36001, 1);
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughStrength(*item)), "true");
    // An item at +5 would need row 6, which the table lacks, so the answer is nil and not a
    // refusal for lack of money.
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughStrength(*vo(1085, {}, 5))), "nil");
    // rate_cli of level 2 is 850 per mille; lucky stones add theirs.
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::countSuccessRate(*item, 0), 85);
    // Lucky points count a tenth of a per cent each: 85 + 100 / 10 = 95.
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::countSuccessRate(*item, 100), 95);
    // At +18 no base rate is left, so only the lucky share remains: 30 / 10 = 3.
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::countSuccessRate(*vo(1085, {}, 18), 30), 3);
}

TEST_F(ForgeRulesTest, StrengthenItemCheckReportsEveryPath) {
    // With num 0 no stone is needed, which leaves the role level, the coins and the cap as the
    // only things that can decide.
    table("IntensifyCost", R"({"2": {"100": {"coin": 1000, "stone_bid": 36001, "num": 0}}})");
    const GoodsVoPtr item = wear(vo(1085, {{Ext::extract_rate, 100}}, 1));
    // Level 85 at +12 with breach stage 0 has a breach due, so this item is capped although its
    // band allows 15.
    const GoodsVoPtr capped = wear(vo(1085, {{Ext::extract_rate, 100}}, 12));
    role(29, 1000);
    EXPECT_EQ(shown(EquipForgeCalculate::isUpdateStrengthByVo(*item)), "lev_down");
    role(30, 999);
    EXPECT_EQ(shown(EquipForgeCalculate::isUpdateStrengthByVo(*item)), "4");
    role(30, 1000);
    EXPECT_EQ(shown(EquipForgeCalculate::isUpdateStrengthByVo(*item)), "true");
    EXPECT_EQ(shown(EquipForgeCalculate::isUpdateStrengthByVo(*capped)), "full_lev equip_ymj");
    const std::string id = std::to_string(item->id);
    // The reports come in call order, one for each check made above. The level gate is reported as
    // plain false, the coin shortage as 4, and the capped item as full_lev without the second
    // result that the caller receives.
    EXPECT_EQ(itemFlags(),
              (std::vector<std::string>{"intensify " + id + " false", "intensify " + id + " 4",
                                        "intensify " + id + " true",
                                        "intensify " + std::to_string(capped->id) + " full_lev"}));
}

TEST_F(ForgeRulesTest, LevelUpLookupGatesAndNextItem) {
    // Band 40 has no cap row here: its role items are not capped, so they may not rise.
    table("IntensifyLimit", R"({"30": {"max_lev": 6}, "80": {"max_lev": 15}})");
    // The fourth argument is the career. Item 1030 has no key 21, so the lookup falls back to its
    // first digit, 2.
    role(60, 0, 0, 21);
    struct Case {
        const char* what;
        GoodsVoPtr item;
        const char* answer;
    };
    // The cap of band 30 is 6, and it must be reached before the item may rise: +5 is refused with
    // state 6, +6 passes. A missing cap row gives the same refusal, not a free pass.
    const Case cases[] = {
        {"below the cap", vo(1030, {}, 5), "6 \"\""},
        {"at the cap, career 21 takes prefix 2", vo(1030, {}, 6), "true"},
        {"no cap row for the band", vo(1040, {}, 0), "6 \"\""},
        {"item below lev_up_srv", vo(1025 - 20, {}, 0), "lev_down false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(EquipForgeCalculate::getEquipNextLevVo(*c.item)), c.answer);
    }
    // A partner's item is never held back for its strengthen level.
    GoodsVoPtr partnerItem = vo(1043, {}, 0);
    // A non-zero hero_bid makes this a partner's item. It is at +0 in a band without a cap row,
    // which would hold back a role's item.
    partnerItem->hero_bid = 77;
    EXPECT_EQ(shown(EquipForgeCalculate::getEquipNextLevVo(*partnerItem)), "true");
    // Item 1043 has keys 2 and 21. The full career wins over its first digit, so the result is
    // 1051 and not 1050.
    EXPECT_EQ(EquipForgeCalculate::getEquipNextLevVo(*partnerItem).preview->bid, 1051);
    partnerItem = vo(1042, {}, 0);
    partnerItem->hero_bid = 77;
    // An empty next_bid means the item is at the end of its line.
    EXPECT_EQ(shown(EquipForgeCalculate::getEquipNextLevVo(*partnerItem)), "full_lev equip_ymj");
    role(60, 0, 0, 1);
    partnerItem = vo(1040, {}, 0);
    partnerItem->hero_bid = 77;
    // Item 1040 does have a successor, but only under key 2. For career 1 the answer is therefore
    // state 1 with its own text, not full_lev.
    EXPECT_EQ(shown(EquipForgeCalculate::getEquipNextLevVo(*partnerItem)), "1 equip_qzz");
}

TEST_F(ForgeRulesTest, LevelUpPreviewStartsAtStrengthZeroWithThePowerServiceValue) {
    role(60, 0, 0, 1);
    const GoodsVoPtr item = vo(1030, {{Ext::extract_rate, 100}}, 6);
    ForgeResult r = EquipForgeCalculate::getEquipNextLevVo(*item);
    ASSERT_TRUE(r.preview);
    EXPECT_EQ(r.preview->bid, 1040);
    EXPECT_EQ(r.preview->intensify_lev, 0);
    // This check has to run before the link is filled below, because only then does the built-in
    // formula decide. It starts from the 200 of item 1040, the successor.
    EXPECT_EQ(r.preview->getAttrExtByCode(Ext::power), 212);  // own formula: 200 × 1.06
    base::FeatureLinks::fill("HeroMathFormula.countEquipPower",
                             [](const std::vector<Value>&) { return Value(5); });
    // The lookup is repeated because the first preview keeps the power it was built with; only a
    // new one asks the linked function.
    r = EquipForgeCalculate::getEquipNextLevVo(*item);
    EXPECT_EQ(r.preview->getAttrExtByCode(Ext::power), 5);
    // The plain lookup keeps strengthen level and power.
    r = EquipForgeCalculate::getNextLevEquipVo(*item);
    EXPECT_EQ(r.preview->bid, 1040);
    EXPECT_EQ(r.preview->intensify_lev, 6);
    EXPECT_EQ(shown(EquipForgeCalculate::getNextLevEquipVo(*vo(1042))), "full_lev equip_ymj");
}

TEST_F(ForgeRulesTest, LevelUpCostInOrderAndWithoutTheCharm) {
    // The row is found by type and by the level of the next item: 1030 is level 30, but its
    // successor 1040 is level 40. The entry in item_list4 is never stocked in this test, and the
    // answer still becomes true.
    table("UpgradeConfig",
          R"({"100": {"40": [{"coin": 500, "item_list1": [501, 2], "item_list2": [502, 1],
        "item_list3": [[1, 2, 511, 1], [1, 1, 512, 3]], "item_list4": [36019, 1]}]}})");
    const GoodsVoPtr item = vo(1030, {}, 6);
    role(60, 499, 0, 1, 1);
    // The checks run in a fixed order: coins first, then item_list1, item_list2 and item_list3.
    // Each step below supplies just the part that was reported missing, so the next one comes to
    // light.
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*item)), "4");
    role(60, 500, 0, 1, 1);
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*item)), "less_matrial 501");
    stock(501, 2);
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*item)), "less_matrial 502");
    stock(502, 1);
    // item_list3 holds alternatives and only one is charged. The role's last two arguments, 1 and
    // 1, match the entry [1, 1, 512, 3], so 511 is never asked for.
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*item)), "less_matrial 512");
    stock(512, 3);
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*item)), "true");
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*vo(1042))), "full_lev equip_ymj");
    // The successor 1090 exists, but the table has no row for level 90, hence nil.
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughLev(*vo(1044))), "nil");
}

TEST_F(ForgeRulesTest, LevelUpItemCheckTestsTheNextLevelBeforeTheCost) {
    role(60, 0, 0, 1);
    const GoodsVoPtr item = wear(vo(1044, {}, 0));
    item->hero_bid = 0;
    // A cap of 0 lets an item at +0 count as fully strengthened, so the check gets past that gate
    // and reaches the level of the next item.
    table("IntensifyLimit", R"({"40": {"max_lev": 0}})");
    // The next item needs role level 90 and the role has 60. The second result carries the needed
    // level, while the dot report says only false.
    EXPECT_EQ(shown(EquipForgeCalculate::isUpdateLevByVo(*item)), "lev_down 90");
    EXPECT_EQ(itemFlags().back(), "lev_up " + std::to_string(item->id) + " false");
}

TEST_F(ForgeRulesTest, RecastGateAndCost) {
    // Unlike the level-up cost, this row is found by the item's own level, 40, since a recast does
    // not change the item. Empty lists ask for nothing.
    table("RecastConfig", R"({"100": {"40": [{"coin": 300, "item_list1": [601, 1], "item_list2": [],
        "item_list3": []}]}})");
    const GoodsVoPtr item = wear(vo(1040));
    role(39, 1000);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipForgeChongzhi(*item)), "lev_down");
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipForgeChongzhi(*vo(1030))), "lev_down");
    role(40, 1000);
    // The 1000 coins cover the price of 300, so the missing item 601 is what gets reported.
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipXilianByVo(*item)), "less_matrial 601");
    stock(601, 1);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipXilianByVo(*item)), "true");
    EXPECT_EQ(shown(EquipForgeCalculate::isAssetsEnoughChongzhi(*vo(1050))), "nil");
}

TEST_F(ForgeRulesTest, StarStepsAndTheirCost) {
    item(1060, R"({"type": 100, "lev": 60})");
    table("EqmStarUpMax", R"({"60": 5, "85": 18})");
    struct Case {
        GoodsVoPtr item;
        // The grid shown is the one to be filled next: 3 stars show grid 4. At a cap it stays on
        // the last filled grid.
        int64_t grid;
        const char* state;
    };
    // The two ends are told apart: 18 stars answer full_lev, while 5 stars on the level 60 item
    // answer lev_limit, a limit that belongs to that item level. Without a star count, the grid is
    // 0 and the state text is empty.
    for (const Case& c :
         {Case{vo(1085, {{Ext::equip_star_num, 18}}), 18, "full_lev"},
          Case{vo(1060, {{Ext::equip_star_num, 5}}), 5, "lev_limit"},
          Case{vo(1060, {{Ext::equip_star_num, 3}}), 4, "update_starnum"}, Case{vo(1060), 0, ""}}) {
        const auto show = EquipForgeCalculate::getShowStarJieAndNum(*c.item);
        EXPECT_EQ(show.grid, c.grid);
        EXPECT_EQ(show.state.toText(), c.state);
    }
    // Shipped EqmStarUp, type 100 stage 0 grid 4: 3500 coupons and 4 of item 35050.
    const GoodsVoPtr item = wear(vo(1060, {{Ext::equip_star_num, 3}}));
    // The third argument of role() is the coupon purse that pays for stars; coins stay at 0
    // throughout. Level 54 is one short of the gate.
    role(54, 0, 3500);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipUpdateStarByVo(*item)), "lev_down");
    role(55, 0, 3499);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipUpdateStarByVo(*item)), "4");
    role(55, 0, 3500);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipUpdateStarByVo(*item)), "less_matrial 35050");
    stock(35050, 4);
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipUpdateStarByVo(*item)), "true");
    const GoodsVoPtr topped = wear(vo(1060, {{Ext::equip_star_num, 5}}));
    // Coupons and materials are both at hand here, so the cap alone gives the answer.
    EXPECT_EQ(shown(EquipForgeCalculate::isEquipUpdateStarByVo(*topped)), "lev_limit");
}

TEST_F(ForgeRulesTest, BreachDueAndArtifactSteps) {
    EXPECT_TRUE(EquipForgeCalculate::checkIsEquipBreach(*vo(1085, {}, 12)));
    EXPECT_FALSE(EquipForgeCalculate::checkIsEquipBreach(*vo(1085, {}, 11)));
    // The first stage is done, so +14 is measured against the following stage and no longer
    // against +12.
    EXPECT_FALSE(
        EquipForgeCalculate::checkIsEquipBreach(*vo(1085, {{Ext::equip_breach_lev, 1}}, 14)));
    // The stage in cond is the one the artifact stands at, not the one it will reach: row 1
    // applies at stage 0 from +5, row 2 at stage 1 from +9.
    table("PartnerShenqiBreak", R"({"3001": {"1": {"cond": {"intensify_lev": 5, "stage": 0}},
                                            "2": {"cond": {"intensify_lev": 9, "stage": 1}}}})");
    EXPECT_TRUE(EquipForgeCalculate::checkIsArtifactBreach(*vo(3001, {}, 5)));
    // At stage 1, +8 would satisfy row 1, but that row belongs to stage 0; row 2 wants +9.
    EXPECT_FALSE(
        EquipForgeCalculate::checkIsArtifactBreach(*vo(3001, {{Ext::artifact_breach_lev, 1}}, 8)));
    EXPECT_TRUE(
        EquipForgeCalculate::checkIsArtifactBreach(*vo(3001, {{Ext::artifact_breach_lev, 1}}, 9)));
    EXPECT_FALSE(EquipForgeCalculate::checkIsArtifactBreach(*vo(1085, {}, 12)));
    // Shipped caps: strengthen 18, advance 10.
    const ForgeResult next = EquipForgeCalculate::getPartnerNextStrengthVo(*vo(3001, {}, 17));
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next.preview->intensify_lev, 18);
    // At the cap itself no further preview is offered, just as for ordinary equipment.
    EXPECT_EQ(shown(EquipForgeCalculate::getPartnerNextStrengthVo(*vo(3001, {}, 18))),
              "full_lev equip_ymj");
    const ForgeResult stage =
        EquipForgeCalculate::getPartnerArtifactNextLev(*vo(3001, {{Ext::hero_artifact_lev, 9}}));
    ASSERT_TRUE(stage.ok());
    // This step raises hero_artifact_lev, a count separate from the strengthen level.
    EXPECT_EQ(stage.preview->getAttrExtByCode(Ext::hero_artifact_lev), 10);
    EXPECT_EQ(shown(EquipForgeCalculate::getPartnerArtifactNextLev(
                  *vo(3001, {{Ext::hero_artifact_lev, 10}}))),
              "full_lev equip_ymj");
}

}  // namespace
