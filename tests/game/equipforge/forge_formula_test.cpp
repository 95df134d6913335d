/*
 * Checks the forge's attribute and power arithmetic against results worked out by hand. The
 * fixture writes small item rows and replaces some design tables, while others, such as Intensify,
 * keep their shipped numbers, so an expectation can rest on both. Tests build records with vo(),
 * add wash entries or jewels where needed, and pass them to static EquipForgeCalculate functions.
 * A table or link set within a test must be in place before the expectation that depends on it,
 * and some tests compare the result before and after such a change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/feature_links.h"
#include "game/equipforge/equipforge_calculate.h"
#include "game/equipforge/forge_fixture.h"

namespace {

using common::GoodsVoPtr;
using engine::Value;
using forge_testing::Ext;
using forge_testing::ForgeTest;
using game::EquipForgeCalculate;

constexpr int64_t kWeapon = 1001;           // type 100, level 80: atk_p 100, def_p 50
constexpr int64_t kCareered = 1002;         // the same for career 12
constexpr int64_t kPartnerArtifact = 3001;  // a partner artifact (type 204)
constexpr int64_t kJewel = 2001;            // atk_p 30
constexpr int64_t kSmallJewel = 2002;       // atk_p 20

class ForgeFormulaTest : public ForgeTest {
  protected:
    void SetUp() override {
        // The base fixture boots the game, so it runs before any item row or design table is
        // written.
        ForgeTest::SetUp();
        item(kWeapon, R"({"type": 100, "lev": 80, "attr": {"atk_p": 100}})");
        item(kCareered, R"({"type": 100, "lev": 80, "attr": {"atk_p": 100},
                            "condition": {"career": 12}})");
        item(1003, R"({"type": 100, "lev": 95})");
        item(1004, R"({"type": 100, "lev": 80, "attr": {"def_p": 50, "hp": 100}})");
        item(kPartnerArtifact, R"({"type": 204, "lev": 1})");
        item(kJewel, R"({"type": 11, "lev": 3, "attr": {"atk_p": 30}})");
        item(kSmallJewel, R"({"type": 12, "lev": 3, "attr": {"atk_p": 20}})");
        // Level 2 gives a flat 10 and 10 percent, and the percentage also covers the flat part:
        // 100 × 1.25 + 10 = 135, then 135 × 1.1 = 148.5.
        table("IntensifyReward",
              R"({"100": {"2": {"attr_extra": {"atk_p": 10, "atk_p_per": 10}}}})");
        // The uncareered weapon with lianshen_lev 1 is expected to stay at 100, without these 7
        // points.
        table("EqmGradeAttr", R"({"100": [{"atk_p": 7}]})");
        // The artifact under test stands at stage 2. The second special pair there (99) and the
        // special of stage 3 (1000) must both stay out of its total; counting either would move
        // the expected 60 from specials to 159 or 1060.
        table("UpStage", R"({"3001": {
            "0": {"base_attr": [["atk_p", 100]], "special_attr": [["atk_p", 10]]},
            "1": {"base_attr": [["atk_p", 150]], "special_attr": [["atk_p", 20]]},
            "2": {"base_attr": [["atk_p", 200]], "special_attr": [["atk_p", 30], ["atk_p", 99]]},
            "3": {"base_attr": [["atk_p", 300]], "special_attr": [["atk_p", 1000]]}}})");
        // Both rates are per mille and are added together before they multiply the base.
        // Compounding them would give 200 × 1.1 × 1.1 = 242 instead of 240.
        table("PartnerShenqi", R"({"1": {"per": 100}})");
        table("PartnerShenqiBreak", R"({"3001": {"1": {"effect": {"attr_rate": 100}}}})");
    }
    // Changes the record it is given and returns that same record, so it can wrap vo() in one
    // expression. Code 106 in the entries counts as atk_p; state 1 adds the value and state 0
    // takes it away.
    static GoodsVoPtr withWash(GoodsVoPtr item, const std::string& entries) {
        item->setAttrExtListByCode(common::GoodsVo::AttrExtList::xilian_attr, json(entries));
        return item;
    }
};

// Shipped: Intensify per 150 at level 1, 250 at 2, 1500 at 12; breach stage 1 of type 100 adds
// 50 per mille; star stage 0 grid 3 adds 240 per mille; atk_p weighs 106, def_p 33.
TEST_F(ForgeFormulaTest, RoleEquipmentAttributesAndPowerAsComputedByHand) {
    // atk is the unrounded atk_p total and power the weighted sum as a whole number. Holding both
    // reveals attributes besides atk_p: career lianshen brings atk_p to 266, while the power of
    // 606 also includes its atk_s and hit.
    struct Case {
        const char* what;
        std::function<GoodsVoPtr()> make;
        double atk;
        int64_t power;
    };
    // Each record is built by a function so that it is made inside the loop, under the trace
    // naming its case. The lambdas need no capture because the helpers they call are static.
    const Case cases[] = {
        {"strengthen level 1 at full extract",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 100}}, 1);
         },
         115, 122},
        {"half extract, no strengthen",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 50}});
         },
         50, 53},
        {"no extract rate: only the wash counts",
         [] {
             // Some extension value is present but extract_rate is not, so the base of 100 yields
             // nothing and the wash's 20 remains: 20 × 1.06 = 21.2, power 21. A record without any
             // extension values goes the other way and counts its base in full.
             return withWash(vo(kWeapon, {{Ext::power, 9}}),
                             R"([{"state": 1, "code": 106, "value": 20}])");
         },
         20, 21},
        {"strengthen 0 ignores the breach stage",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 100}, {Ext::equip_breach_lev, 1}});
         },
         100, 106},
        {"breach stage adds to the strengthen rate",
         [] {
             // The two rates are summed: 100 × (1 + 0.15 + 0.05) = 120, and 127.2 rounds to a
             // power of 127.
             return vo(kWeapon, {{Ext::extract_rate, 100}, {Ext::equip_breach_lev, 1}}, 1);
         },
         120, 127},
        {"flat and percent strengthen reward",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 100}}, 2);
         },
         148.5, 157},
        {"star grid 3 is a share of the base",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 100}, {Ext::equip_star_num, 3}});
         },
         124, 131},
        {"the later of two wash entries counts, state 0 subtracts",
         [] {
             // The second entry replaces the first for the same code: 100 - 5 = 95, where adding
             // both up would give 115.
             return withWash(
                 vo(kWeapon, {{Ext::extract_rate, 100}}),
                 R"([{"state": 1, "code": 106, "value": 20}, {"state": 0, "code": 106, "value": 5}])");
         },
         95, 101},
        {"jewel without the jewel skill",
         [] {
             return withJewels(vo(kWeapon, {{Ext::extract_rate, 100}}), {kJewel});
         },
         130, 138},
        {"jewel skill raises each jewel, rounded up",
         [] {
             // The jewels' 30 and 20 bring 53 instead of 50. Each is raised and rounded up by
             // itself before it joins the sum.
             return withJewels(vo(kWeapon, {{Ext::extract_rate, 100}, {Ext::xilian_skill, 120}}),
                               {kJewel, kSmallJewel});
         },
         153, 162},
        // The grade also gives atk_s 166 and hit 54: 281.96 + 175.96 + 148.5.
        {"career lianshen by prefix (12 takes 1)",
         [] {
             return vo(kCareered, {{Ext::extract_rate, 100}, {Ext::lianshen_lev, 1}});
         },
         266, 606},
        {"career-typed without a career gets no lianshen",
         [] {
             return vo(kWeapon, {{Ext::extract_rate, 100}, {Ext::lianshen_lev, 1}});
         },
         100, 106},
        {"career-typed grade without a row gets none",
         [] {
             return vo(kCareered, {{Ext::extract_rate, 100}, {Ext::lianshen_lev, 9}});
         },
         100, 106},
        {"bare description: full extract and strengthen only", [] { return vo(kWeapon, {}, 1); },
         115, 122},
        {"no item row",
         [] {
             return vo(999, {{Ext::extract_rate, 100}}, 1);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GoodsVoPtr item = c.make();
        EXPECT_DOUBLE_EQ(EquipForgeCalculate::countRoleEquipAttrs(*item, "atk_p"), c.atk);
        EXPECT_EQ(EquipForgeCalculate::countEquipPower(*item), c.power);
    }
}

TEST_F(ForgeFormulaTest, PowerRoundsHalfUpAndSkipsWeightlessKeys) {
    // def_p 50 × 33 / 100 = 16.5 rounds to 17; hp weighs 0.
    EXPECT_EQ(EquipForgeCalculate::countEquipPower(*vo(1004, {{Ext::extract_rate, 100}})), 17);
    item(1005, R"({"type": 100, "lev": 80, "attr": {"hp": 100, "not_a_key": 5}})");
    // A key without a weight is passed over, so it neither adds to the power nor stops the
    // calculation.
    EXPECT_EQ(EquipForgeCalculate::countEquipPower(*vo(1005, {{Ext::extract_rate, 100}})), 0);
    // A power past 64 bits is held at the limit.
    item(1006, R"({"type": 100, "lev": 80, "attr": {"atk_p": 1e19}})");
    // 1e19 × 106 / 100 is 1.06e19, above the signed 64-bit maximum of about 9.22e18. Converting
    // such a double to an integer is undefined in C++, so the limit has to apply before the
    // conversion.
    EXPECT_EQ(EquipForgeCalculate::countEquipPower(*vo(1006, {{Ext::extract_rate, 100}})),
              std::numeric_limits<int64_t>::max());
}

TEST_F(ForgeFormulaTest, PartsShownBesideTheTotal) {
    // Extract rate 80 turns the row's 100 into a base of 80, and the other parts are shares of
    // that 80. Strengthen level 1 gives 0.15 and breach stage 2 gives 0.1, together 0.25; star
    // grid 1 gives 0.08.
    const GoodsVoPtr item =
        vo(kWeapon, {{Ext::extract_rate, 80}, {Ext::equip_breach_lev, 2}, {Ext::equip_star_num, 1}},
           1);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getEquipRealBaseAttrs(*item, "atk_p"), 80);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getEquipBreachRate(*item), 0.1);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getEquipStrengthAttrs(*item, "atk_p"), 80 * 0.25);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getEquipStarAttr(*item, "atk_p"), 80 * 0.08);
    // No partner star rows ship.
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getPartnerEquipStarAttr(*item, "atk_p"), 0);
}

TEST_F(ForgeFormulaTest, ArtifactBaseOfItsStageAndSpecialsOfEveryStageReached) {
    const GoodsVoPtr artifact =
        vo(kPartnerArtifact, {{Ext::hero_artifact_lev, 2}, {Ext::artifact_breach_lev, 1}}, 1);
    // base 200 × (1 + 0.1 + 0.1); specials of stages 0 to 2, the first pair of each.
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::getEquipRealBaseAttrs(*artifact, "atk_p"), 200);
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::countPartnerArtifactAttrs(*artifact, "atk_p"), 240);
    // Until this link answers true the specials are left out, which is why 240 is checked first.
    // Afterwards 10 + 20 + 30 = 60 joins it, giving 300 and a power of 300 × 1.06 = 318.
    base::FeatureLinks::fill("HeroCalculate.isArtifactActiviteAttr",
                             [](const std::vector<Value>&) { return Value(true); });
    EXPECT_DOUBLE_EQ(EquipForgeCalculate::countPartnerArtifactAttrs(*artifact, "atk_p"), 300);
    EXPECT_EQ(EquipForgeCalculate::countEquipPower(*artifact), 318);
}

TEST_F(ForgeFormulaTest, StrengthSuitOverTheItemsThatCount) {
    table("IntensifyAllReward", R"({"3": {}, "6": {}, "9": {}})");
    item(1100, R"({"type": 110, "lev": 80})");
    using Suit = EquipForgeCalculate::StrengthSuit;
    // Flattens the result to suit level, lowest, highest and count, so one comparison covers all
    // four. In the first case the lowest level, 4, decides: it reaches the row for 3 but not the
    // one for 6.
    const auto suit = [](std::vector<GoodsVoPtr> items) {
        const Suit s = EquipForgeCalculate::countEquipStrengthSuit(0, items);
        return std::vector<int64_t>{s.suitLev, s.lowest, s.highest, s.count};
    };
    // The ring at level 0 does not count.
    EXPECT_EQ(suit({vo(kWeapon, {}, 7), vo(kWeapon, {}, 4), vo(kWeapon, {}, 10), vo(1100, {}, 0)}),
              (std::vector<int64_t>{3, 4, 10, 3}));
    EXPECT_EQ(suit({}), (std::vector<int64_t>{0, 0, 0, 0}));
    // Even with a row for level 0 in the table, an empty list reports zeros throughout.
    table("IntensifyAllReward", R"({"0": {}, "5": {}})");
    EXPECT_EQ(suit({}), (std::vector<int64_t>{0, 0, 0, 0}));
    // Without items the role's worn items count.
    wear(vo(kWeapon, {}, 6));
    // The worn weapon's level 6 passes the row for 5 in the table replaced above.
    EXPECT_EQ(EquipForgeCalculate::countEquipStrengthSuit(0).suitLev, 5);
}

TEST_F(ForgeFormulaTest, LevelUpRatesOfTheExactLevel) {
    table("LevUpAttrConfig", R"({"100": {"80": [80, 95, 110]}})");
    // The row is found by type 100 and level 80. Its first and third numbers are returned as
    // hundredths, 80 as 0.8 and 110 as 1.1; the middle 95 is not part of the pair.
    const auto rates = EquipForgeCalculate::getUpdateLevRate(*vo(kWeapon));
    ASSERT_TRUE(rates);
    EXPECT_DOUBLE_EQ(rates->first, 0.8);
    EXPECT_DOUBLE_EQ(rates->second, 1.1);
    // Level 95 has no row of its own, and the lookup does not fall back to the row for 80.
    EXPECT_FALSE(EquipForgeCalculate::getUpdateLevRate(*vo(1003)));
}

TEST_F(ForgeFormulaTest, StrengthenLevelAfterLevelUpByBandAndBreachFloor) {
    // Keyed by the next item's band (95 reads 90); shipped breach floors: 10 at stage 1, 13 at 2.
    // An unstrengthened item stays at 0 whatever the row for level 1 says.
    table("LevUpDropIntensifyConfig", R"({"90": {"1": 1, "12": 8}})");
    const GoodsVoPtr next = vo(1003);
    struct Case {
        int64_t lev;
        int64_t breach;
        int64_t after;
    };
    // Level 12 drops to 8 by the table, but a breach floor lifts it to 10 or even to 13, above
    // where it began. Level 5 has no entry and is kept. Level 0 stays 0 despite the floor of stage
    // 1.
    for (const Case& c : {Case{12, 0, 8}, Case{12, 1, 10}, Case{12, 2, 13}, Case{5, 0, 5},
                          Case{0, 0, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.lev << " breach " << c.breach);
        const GoodsVoPtr item = vo(kWeapon, {{Ext::equip_breach_lev, c.breach}}, c.lev);
        EXPECT_EQ(EquipForgeCalculate::getIntensifyLevAfterLevUp(*item, *next), c.after);
    }
}

TEST_F(ForgeFormulaTest, CareerPrefixLookup) {
    const Value t = json(R"({"1": "a", "12": "b", "2": "c", "21": "d"})");
    EXPECT_EQ(EquipForgeCalculate::careerCompatible(12, t).toText(), "b");
    // 13 has no key, so its leading digit 1 decides. An exact key wins over the prefix, as 12 and
    // 21 show, and 3 matches neither way and gives nil.
    EXPECT_EQ(EquipForgeCalculate::careerCompatible(13, t).toText(), "a");
    EXPECT_EQ(EquipForgeCalculate::careerCompatible(21, t).toText(), "d");
    EXPECT_TRUE(EquipForgeCalculate::careerCompatible(3, t).isNil());
}

}  // namespace
