/*
 * Pins the lookup rules on top of the equipment tables: how a level maps to a band, what a missing
 * row yields, where values are capped and how careers are matched. Expected numbers come largely
 * from the shipped tables, so a data change can fail a test just as a rule change can. A few tests
 * patch a table first, to reach cases the shipped data does not contain. Tables that describe the
 * same thing from two sides, such as slots and types, are checked against each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "config/equip_rule_tables.h"
#include "config/intensify_tables.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"

using base::Config;
using config::EquipRuleTables;
using config::IntensifyTables;
using engine::Value;

namespace {

// The shipped tables, with a writable path of the test's own for patched module files.
class EquipTablesTest : public testing_support::ConfigTest {};

TEST(EquipBands, LevelBandAndHighestKeyNotAbove) {
    // Levels round down to a multiple of ten, except that anything below 10, negatives included,
    // is band 1 and anything above 150 stays in band 150. So 37 gives 30 and 155 gives 150.
    for (const auto& [lev, band] : std::vector<std::pair<int64_t, int64_t>>{
             {-5, 1}, {0, 1}, {9, 1}, {10, 10}, {15, 10}, {37, 30}, {110, 110}, {155, 150}}) {
        EXPECT_EQ(EquipRuleTables::levelBand(lev), band) << lev;
    }
    const Value keys = Value::table();
    // Keys go in out of order, so the answer cannot depend on insertion order.
    for (const int k : {5, 1, 30, 10})
        keys.set(k, k);
    keys.set("30", 0);  // text keys take no part
    // A level below the smallest key has no answer, so 0 gives none. Between keys the lower one
    // wins: 29 gives 10, and 999 gives the largest, 30.
    for (const auto& [lev, key] : std::vector<std::pair<int64_t, std::optional<int64_t>>>{
             {0, std::nullopt}, {1, 1}, {4, 1}, {5, 5}, {29, 10}, {30, 30}, {999, 30}}) {
        EXPECT_EQ(config::highestKeyNotAbove(keys, lev), key) << lev;
    }
}

TEST_F(EquipTablesTest, SlotTablesAreInverseAndBoundTheEquipmentTypes) {
    const Value slots = Config::get("EqmPos");
    ASSERT_EQ(slots.size(), 14);
    // Goes from slot to type and back again: the row found by type must name the slot it was
    // reached from.
    for (int64_t slot = 1; slot <= 14; ++slot) {
        const Value& row = slots[slot];
        const Value& byType = Config::get("EqmPos_2")[row["type"]];
        EXPECT_EQ(byType["server_pos"].toInt(), slot);
        EXPECT_EQ(byType["desc"].toText(), row["desc"].toText());
        EXPECT_EQ(byType["pos"].toInt(), row["pos"].toInt());
        EXPECT_EQ(EquipRuleTables::slotOfType(row["type"].toInt()), slot);
    }
    // Fourteen slots reached fourteen different type rows above, so an equal count means no type
    // row is left without a slot.
    EXPECT_EQ(Config::get("EqmPos_2").count(), 14u);
    EXPECT_TRUE(EquipRuleTables::slotRow(0).isNil());
    EXPECT_TRUE(EquipRuleTables::slotRow(15).isNil());
    EXPECT_EQ(EquipRuleTables::slotRow(9)["desc"].toText(), "婚戒");
    // The slot number and its pos are separate numberings; slot 9 has pos 7.
    EXPECT_EQ(EquipRuleTables::slotRow(9)["pos"].toInt(), 7);
    // Type 101 has no slot, yet it counts as a slot equipment type below, so passing that range
    // check does not guarantee a slot.
    EXPECT_FALSE(EquipRuleTables::slotOfType(101).has_value());

    // Tests both edges of two inclusive ranges, 100 to 110 and 200 to 204, with the neighbours
    // just outside.
    for (const auto& [type, equip] : std::vector<std::pair<int64_t, bool>>{{99, false},
                                                                           {100, true},
                                                                           {101, true},
                                                                           {110, true},
                                                                           {111, false},
                                                                           {199, false},
                                                                           {200, true},
                                                                           {204, true},
                                                                           {205, false}}) {
        EXPECT_EQ(EquipRuleTables::isSlotEquipType(type), equip) << type;
    }
}

TEST_F(EquipTablesTest, LevelUpCostsReadTheCareerItem) {
    const Value row = EquipRuleTables::levUpCost(100, 70);
    EXPECT_EQ(row["coin"].toInt(), 637400);
    // Item entries are lists indexed from 1, with the item id first and the count second.
    EXPECT_EQ(row["item_list_1"][1].toInt(), 13020);
    using Read = EquipRuleTables::CareerRead;
    EXPECT_EQ(EquipRuleTables::levUpCareerItem(row, 4, Read::Exact)[1].toInt(), 35576);
    EXPECT_EQ(EquipRuleTables::levUpCareerItem(row, 5, Read::Exact)[2].toInt(), 1);
    // Career 52 has no entry under its own number, so the exact read is nil while the prefix read
    // of the same row still finds an item. Callers have to choose the mode deliberately.
    EXPECT_TRUE(EquipRuleTables::levUpCareerItem(row, 52, Read::Exact).isNil());
    EXPECT_EQ(EquipRuleTables::levUpCareerItem(row, 52, Read::Prefix)[1].toInt(), 35581);
    // A type and level without a row give nil, not the row of a nearby level, so callers must
    // check before reading a cost.
    EXPECT_TRUE(EquipRuleTables::levUpCost(100, 35).isNil());
    EXPECT_TRUE(EquipRuleTables::levUpCost(103, 30).isNil());
}

TEST_F(EquipTablesTest, OlderStrengtheningBandsLimitsAndRates) {
    // Bands 1 and 10 have no row; 20 has one with no room.
    EXPECT_TRUE(EquipRuleTables::intensifyBand(9).isNil());
    EXPECT_TRUE(EquipRuleTables::intensifyBand(15).isNil());
    EXPECT_EQ(EquipRuleTables::intensifyBand(25)["limit"].toInt(), 0);
    // These two refusals have different causes: 15 falls in band 10, which has no row, and 25
    // falls in band 20, whose limit is 0.
    EXPECT_FALSE(EquipRuleTables::canIntensify(15, 0));
    EXPECT_FALSE(EquipRuleTables::canIntensify(25, 0));
    // The current strengthening level must be strictly below the limit. Level 35 reads band 30
    // with limit 10, so 9 may still rise and 10 may not.
    EXPECT_TRUE(EquipRuleTables::canIntensify(35, 9));
    EXPECT_FALSE(EquipRuleTables::canIntensify(35, 10));
    EXPECT_TRUE(EquipRuleTables::canIntensify(150, 129));

    // Each band from 30 up adds ten levels to the limit, and the first of those ten levels is
    // certain again: the rate list restarts at 1000 exactly where a band's levels begin.
    const Value bands = Config::get("EqmIntensifyUp");
    int64_t previous = 0;
    for (int64_t band = 30; band <= 150; band += 10) {
        // Band 30 has limit 10 and covers levels 1 to 10, so the rate is 1000 at 1 and lower at
        // 10. Band 40 has limit 20 and starts again at 11.
        const int64_t limit = bands[band]["limit"].toInt();
        EXPECT_EQ(limit, previous + 10) << band;
        EXPECT_EQ(EquipRuleTables::intensifyRate(limit - 9), 1000) << band;
        EXPECT_LT(EquipRuleTables::intensifyRate(limit), 1000) << band;
        previous = limit;
        // The limit reaches 80 at band 100, so the higher bands are not compared. Going on would
        // ask for rates past the list, which repeat its last entry, 150, and fail the check for
        // 1000.
        if (limit >= 80) break;  // the rate list covers 80 levels
    }
    EXPECT_EQ(Config::get("EqmIntensifyRate").size(), 80);
    EXPECT_EQ(EquipRuleTables::intensifyRate(80), 150);
    EXPECT_EQ(EquipRuleTables::intensifyRate(95), 150) << "capped at the last entry";
    // Level 0 gives the same rate as level 1, so the lookup is bounded at the low end too.
    EXPECT_EQ(EquipRuleTables::intensifyRate(0), 1000);
}

TEST_F(EquipTablesTest, JewelSocketsTileTheItemLevels) {
    struct Case {
        int64_t lev, groove, jewelLev;
    };
    // Sockets begin at level 30 and grow by one every ten levels up to four at 60. The jewel level
    // is the item level divided by ten, rounded down, and stops at 10: level 59 gives 3 sockets
    // and jewel level 5. Below 30 both are 0.
    const std::vector<Case> cases = {{-3, 0, 0},   {0, 0, 0},    {1, 0, 0},   {29, 0, 0},
                                     {30, 1, 3},   {35, 1, 3},   {39, 1, 3},  {40, 2, 4},
                                     {59, 3, 5},   {60, 4, 6},   {99, 4, 9},  {100, 4, 10},
                                     {115, 4, 10}, {150, 4, 10}, {400, 4, 10}};
    for (const Case& c : cases) {
        const auto sockets = EquipRuleTables::jewelSockets(c.lev);
        EXPECT_EQ(sockets.groove, c.groove) << c.lev;
        EXPECT_EQ(sockets.jewelLev, c.jewelLev) << c.lev;
    }
    // This is the inverse of the socket counts above: the first level at which each socket
    // appears. A fifth socket has no such level.
    EXPECT_EQ(EquipRuleTables::socketOpenLevel(1), 30);
    EXPECT_EQ(EquipRuleTables::socketOpenLevel(2), 40);
    EXPECT_EQ(EquipRuleTables::socketOpenLevel(3), 50);
    EXPECT_EQ(EquipRuleTables::socketOpenLevel(4), 60);
    EXPECT_FALSE(EquipRuleTables::socketOpenLevel(5).has_value());
}

// Bands from 110 up have no wash-cost row and take the row of 10: the cost the client checks
// and shows must match what the game charges.
TEST_F(EquipTablesTest, WashCostFallsBackToBandTenWhereABandHasNoRow) {
    struct Case {
        int64_t lev, coin, item;
    };
    // Bands up to 100 use their own rows, so 45 reads band 40 and 109 reads band 100. The cost
    // therefore drops from 538100 at level 109 to 5600 at level 110.
    const std::vector<Case> cases = {{1, 4000, 36071},     {9, 4000, 36071},   {10, 5600, 36071},
                                     {15, 5600, 36071},    {45, 26100, 36072}, {100, 538100, 36078},
                                     {109, 538100, 36078}, {110, 5600, 36071}, {115, 5600, 36071},
                                     {150, 5600, 36071}};
    for (const Case& c : cases) {
        const Value cost = EquipRuleTables::refineCost(c.lev);
        EXPECT_EQ(cost["coin"].toInt(), c.coin) << c.lev;
        EXPECT_EQ(cost["item_bid"].toInt(), c.item) << c.lev;
        EXPECT_EQ(cost["count"].toInt(), 1) << c.lev;
    }
}

TEST_F(EquipTablesTest, WashCostTakesARowShippedForAHighBand) {
    patch("config/config_item_misc", R"({"EqmRefineCost": {
        "10": {"coin": 5600, "item_bid": 36071, "count": 1},
        "110": {"coin": 700000, "item_bid": 36079, "count": 1}}})");
    // The fallback depends on whether the row exists, not on the level: 115 now finds the row of
    // 110.
    EXPECT_EQ(EquipRuleTables::refineCost(115)["coin"].toInt(), 700000);
    // Band 120 has no row and falls straight to 10, not to the nearer 110.
    EXPECT_EQ(EquipRuleTables::refineCost(125)["coin"].toInt(), 5600);
    // The patched table replaces the shipped one as a whole, so band 100 has lost its row and 105
    // falls back as well.
    EXPECT_EQ(EquipRuleTables::refineCost(105)["coin"].toInt(), 5600);
}

TEST_F(EquipTablesTest, WashSkills) {
    using Ids = std::vector<int64_t>;
    // The preview depends on equipment type and level. Type 104 shows nothing at 39 and three
    // skills at 59; at 60 two more are appended and the earlier order is kept. Type 108 shows
    // nothing even at 150.
    EXPECT_EQ(EquipRuleTables::refineSkillPreview(104, 39), Ids{});
    EXPECT_EQ(EquipRuleTables::refineSkillPreview(104, 59), (Ids{108, 120, 121}));
    EXPECT_EQ(EquipRuleTables::refineSkillPreview(104, 60), (Ids{108, 120, 121, 102, 154}));
    EXPECT_EQ(EquipRuleTables::refineSkillPreview(100, 150), (Ids{106, 120, 121, 150, 151}));
    EXPECT_EQ(EquipRuleTables::refineSkillPreview(108, 150), Ids{});

    // Skill 120 raises a jewel attribute by 5 percent and rounds any fraction up: 101 becomes
    // 106.05 and then 107. Skill 102 and the unknown 999 leave the value as it was.
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(100, 120), 105);
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 120), 107) << "rounded up";
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 102), 101);
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 999), 101);
}

TEST_F(EquipTablesTest, AWashSkillRaiseWrittenAsAListCountsItsFirstEntry) {
    patch("config/config_item_misc", R"({"EqmRefineBase": {
        "120": {"code": "jewel", "args": [5, 9]}}})");
    // Using the second entry, 9, would give 109 here.
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(100, 120), 105);
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 120), 107) << "rounded up";
}

TEST_F(EquipTablesTest, AWashSkillRaiseBeyond64BitsIsRefused) {
    patch("config/config_item_misc", R"({"EqmRefineBase": {
        "120": {"code": "jewel", "args": 1e300}, "121": {"code": "jewel", "args": -1e300}}})");
    // The capture has to exist before the calls whose messages it checks.
    testing_support::LogCapture log;
    // A raise that cannot be held as an integer is ignored in either direction, so the attribute
    // comes back unchanged.
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 120), 101);
    EXPECT_EQ(EquipRuleTables::jewelAttrUnderSkill(101, 121), 101);
    EXPECT_TRUE(log.contains("beyond 64 bits"));
}

TEST_F(EquipTablesTest, QualityGrades) {
    // No grade is available below 50. From there each ten levels opens one more, starting at grade
    // 2, until grade 5 at level 80; 79 still gives 4.
    for (const auto& [lev, grade] :
         std::vector<std::pair<int64_t, std::optional<int64_t>>>{{0, std::nullopt},
                                                                 {45, std::nullopt},
                                                                 {49, std::nullopt},
                                                                 {50, 2},
                                                                 {59, 2},
                                                                 {60, 3},
                                                                 {79, 4},
                                                                 {80, 5},
                                                                 {95, 5},
                                                                 {150, 5}}) {
        EXPECT_EQ(EquipRuleTables::highestGrade(lev), grade) << lev;
    }
    // Costs are looked up by grades 0 to 4. Grade 5 is the top one and has no cost row, so the
    // result is nil there.
    EXPECT_EQ(EquipRuleTables::gradeCost(0)["coin"].toInt(), 80000);
    EXPECT_EQ(EquipRuleTables::gradeCost(4)["item_bid"].toInt(), 35046);
    EXPECT_TRUE(EquipRuleTables::gradeCost(5).isNil());
    EXPECT_EQ(EquipRuleTables::gradeName(1), "凡品");
    EXPECT_EQ(EquipRuleTables::gradeName(5), "神话");
    // An unknown grade gives an empty name, so the caller needs no separate check for a missing
    // one.
    EXPECT_EQ(EquipRuleTables::gradeName(6), "");

    // The arguments are equipment type, grade and career. Types 103 and 107 give their attributes
    // even with career 0, unlike type 100 below.
    EXPECT_EQ(EquipRuleTables::gradeAttr(103, 1, 0)["def_p"].toInt(), 211);
    EXPECT_EQ(EquipRuleTables::gradeAttr(107, 5, 0)["atk_speed"].toInt(), 45);
    // The weapon's grade attributes go by career, through the career-prefix rule.
    EXPECT_EQ(EquipRuleTables::gradeAttr(100, 5, 3)["atk_p"].toInt(), 1216);
    EXPECT_EQ(EquipRuleTables::gradeAttr(100, 1, 42)["hit"].toInt(), 54);
    EXPECT_TRUE(EquipRuleTables::gradeAttr(100, 1, 0).empty()) << "no condition career";
    // Each of these misses for a different reason: career 7, type 108 and grade 6 have no
    // attributes.
    EXPECT_TRUE(EquipRuleTables::gradeAttr(100, 1, 7).empty());
    EXPECT_TRUE(EquipRuleTables::gradeAttr(108, 1, 1).empty());
    EXPECT_TRUE(EquipRuleTables::gradeAttr(103, 6, 1).empty());
}

TEST_F(EquipTablesTest, MiscConstantsMixKinds) {
    EXPECT_EQ(EquipRuleTables::miscConstant("intensify").toInt(), 30);
    EXPECT_EQ(EquipRuleTables::miscConstant("role_lev_item").toInt(), 25107);
    // Read as a number because this constant has a fraction that an integer read could not hold.
    EXPECT_DOUBLE_EQ(EquipRuleTables::miscConstant("partner_refine_rate").toNumber(), 2.5);
    EXPECT_TRUE(EquipRuleTables::miscConstant("nothing").isNil());
    // The forge's constants repeat the shared ones.
    for (const char* key : {"intensify", "intensify_srv", "lev_up", "xilian_srv", "tipin_srv",
                            "shengxing_srv", "gongming", "tupo", "vip_rate", "vip_lev"}) {
        EXPECT_EQ(IntensifyTables::constant(key), EquipRuleTables::miscConstant(key)) << key;
    }
}

TEST_F(EquipTablesTest, ForgeStrengthenLevels) {
    // per is each level's own total share, not a step to add up.
    EXPECT_EQ(IntensifyTables::attrShare(0), 0);
    EXPECT_EQ(IntensifyTables::attrShare(1), 150);
    EXPECT_EQ(IntensifyTables::attrShare(8), 900);
    EXPECT_EQ(IntensifyTables::attrShare(18), 2400);
    int64_t previous = 0;
    // Each row must carry its own level number, and the share must rise strictly from one level to
    // the next.
    for (int64_t lev = 1; lev <= 18; ++lev) {
        EXPECT_EQ(IntensifyTables::level(lev)["intensify_lev"].toInt(), lev);
        EXPECT_GT(IntensifyTables::attrShare(lev), previous) << lev;
        previous = IntensifyTables::attrShare(lev);
    }
    EXPECT_TRUE(IntensifyTables::level(19).isNil());

    EXPECT_DOUBLE_EQ(IntensifyTables::attemptRatePercent(1), 100);
    EXPECT_DOUBLE_EQ(IntensifyTables::attemptRatePercent(4, 50), 70);
    // The rate stops falling here: levels 11 to 18 all give 10 percent.
    for (int64_t lev = 11; lev <= 18; ++lev)
        EXPECT_DOUBLE_EQ(IntensifyTables::attemptRatePercent(lev), 10) << lev;

    // The lucky slot opens at level 4 and the protect slot at level 6, each tested on both sides
    // of its edge. Level 0 offers no lucky slot.
    EXPECT_FALSE(IntensifyTables::offersLuckySlot(3));
    EXPECT_TRUE(IntensifyTables::offersLuckySlot(4));
    EXPECT_FALSE(IntensifyTables::offersProtectSlot(5));
    EXPECT_TRUE(IntensifyTables::offersProtectSlot(6));
    EXPECT_TRUE(IntensifyTables::offersProtectSlot(18));
    EXPECT_FALSE(IntensifyTables::offersLuckySlot(0));
}

TEST_F(EquipTablesTest, BreachStages) {
    struct Case {
        int64_t itemLev, intensifyLev, stage;
        bool due;
    };
    // The stage counts breaches already done, and both levels must reach the next stage's needs.
    // Stage 0 needs item level 80 and strengthening 12; stage 1 needs 100 and 15. One short in
    // either is not due, going beyond is fine, and after stage 2 nothing is due.
    const std::vector<Case> cases = {{80, 12, 0, true},   {79, 12, 0, false},  {80, 11, 0, false},
                                     {100, 15, 1, true},  {100, 14, 1, false}, {99, 15, 1, false},
                                     {150, 18, 2, false}, {150, 18, 0, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(IntensifyTables::breachDue(100, c.itemLev, c.intensifyLev, c.stage), c.due)
            << c.itemLev << "/" << c.intensifyLev << "/" << c.stage;
    }
    // Type 103 has no breach, however high its levels are.
    EXPECT_FALSE(IntensifyTables::breachDue(103, 150, 18, 0));

    // The page shows the stage after the current one, held at 2 when there is no further stage. A
    // type without breaches gives no value.
    EXPECT_EQ(IntensifyTables::breachPageStage(100, 0), 1);
    EXPECT_EQ(IntensifyTables::breachPageStage(100, 1), 2);
    EXPECT_EQ(IntensifyTables::breachPageStage(100, 2), 2);
    EXPECT_FALSE(IntensifyTables::breachPageStage(105, 0).has_value());

    EXPECT_DOUBLE_EQ(IntensifyTables::strengthenedAttr(1000, 100, 12, 0), 1500);
    // The first breach adds 50 to the 1500 of stage 0.
    EXPECT_DOUBLE_EQ(IntensifyTables::strengthenedAttr(1000, 100, 12, 1), 1550);
    // At strengthening level 0 only the second argument, 100, remains; the 1000 and the breach
    // stage add nothing.
    EXPECT_DOUBLE_EQ(IntensifyTables::strengthenedAttr(1000, 100, 0, 2), 100);
    // The result is the greater of the current strengthening level and the stage's floor, 10 for
    // stage 1 and 13 for stage 2. So 5 rises to 13 at stage 2, while 14 is kept.
    EXPECT_EQ(IntensifyTables::floorAfterLevelUp(5, 100, 0), 5);
    EXPECT_EQ(IntensifyTables::floorAfterLevelUp(5, 100, 1), 10);
    EXPECT_EQ(IntensifyTables::floorAfterLevelUp(14, 100, 2), 14);
    EXPECT_EQ(IntensifyTables::floorAfterLevelUp(5, 100, 2), 13);
}

TEST_F(EquipTablesTest, GodSoulStrengthening) {
    // For type 1 the button appears at exactly 90. Types 3 to 6 do not show it even at 999, and
    // neither do the numbers 0 and 7 outside that run.
    EXPECT_TRUE(IntensifyTables::godSoulButtonShown(1, 90));
    EXPECT_FALSE(IntensifyTables::godSoulButtonShown(1, 89));
    EXPECT_TRUE(IntensifyTables::godSoulButtonShown(2, 200));
    for (int64_t type = 3; type <= 6; ++type)
        EXPECT_FALSE(IntensifyTables::godSoulButtonShown(type, 999)) << type;
    EXPECT_FALSE(IntensifyTables::godSoulButtonShown(7, 999));
    EXPECT_FALSE(IntensifyTables::godSoulButtonShown(0, 999));

    const Value max2 = Config::get("IntensifyMax2");
    ASSERT_EQ(max2.size(), 17);
    // Between keys 6 and 8 the maximum rises by two for each key: 8, 10, 12.
    EXPECT_EQ(max2[6].toInt(), 8);
    EXPECT_EQ(max2[7].toInt(), 10);
    EXPECT_EQ(max2[8].toInt(), 12);
    const Value cost2 = Config::get("IntensifyCost2");
    // The stone changes between levels 4 and 5, and a third one is in use by level 12, so the
    // stone must be read from the row of the level concerned.
    EXPECT_EQ(cost2[4]["stone_bid"].toInt(), 36006);
    EXPECT_EQ(cost2[5]["stone_bid"].toInt(), 36007);
    EXPECT_EQ(cost2[12]["stone_bid"].toInt(), 36008);
    EXPECT_EQ(Config::get("IntensifyStone2").count(), 19u);
    // An id without an entry reads as nil, so a stone has to be checked before its row is used.
    EXPECT_TRUE(Config::get("IntensifyStone2")[36040].isNil());
}

}  // namespace
