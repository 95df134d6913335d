/*
 * Feeds small hand-made stones to the FateStoneCalculate functions and compares names, costs,
 * filters, sums and suit counts with fixed expected values. Most tests build a stone in memory and
 * need no server traffic. The suit and wearer tests first play worn stones, line-ups or partners
 * into the client, because those functions read that shared state. Bid 9999 recurs as the stone
 * that has no design row, to pin down what each lookup falls back to.
 */
#include "game/fatestone/fate_stone_calculate.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_const.h"
#include "game/role/role_ctrl.h"

namespace fatestone_testing {
namespace {

using common::GoodsVo;
using engine::Value;
namespace Calc = game::FateStoneCalculate;
namespace Use_Code = game::BackPackConst::Use_Code;
namespace Bag_Code = game::BackPackConst::Bag_Code;

// A zero star or quality leaves the attribute off the stone instead of storing 0, so the defaults
// produce the missing-attribute cases. The id is not set here; tests that need an id put stones on
// through worn.
common::GoodsVoPtr record(int64_t bid, int64_t lev = 0, int64_t star = 0, int64_t quality = 0) {
    auto vo = GoodsVo::New();
    vo->bid = bid;
    vo->intensify_lev = lev;
    if (star) vo->setAttrExtByCode(GoodsVo::AttrExt::fateStoneStarLev, star);
    if (quality) vo->setAttrExtByCode(GoodsVo::AttrExt::fateStoneQuality, quality);
    return vo;
}

// {state, code, value} entries as attribute list `list` of the stone.
void attrs(GoodsVo& vo, int64_t list, const std::string& entries) {
    vo.setAttrExtListByCode(list, json(entries));
}

// Logs in at level 110 before each test, so getSelfRoleVo has a role to hand to the suit and slot
// lookups.
class FateStoneCalculateTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        login(110);
    }
};

// The level picks both the suffix and the grade, but they change at different levels: +2 and +3
// share a suffix while the grade goes from 1 to 2, and +11 and +14 do the same for 4 and 5. Level
// 0 shows the bare name without prefix or suffix. An unknown bid gives an empty name and still
// grade 1.
TEST_F(FateStoneCalculateTest, FullNamesByStrengthenLevel) {
    struct Case {
        int64_t bid, lev;
        const char* name;
        int64_t grade;
    } cases[] = {
        {7001, 0, "甲石", 1},          {7001, 2, "+2 甲石[初]", 1},
        {7001, 3, "+3 甲石[初]", 2},   {7001, 6, "+6 甲石[精]", 3},
        {7002, 11, "+11 乙石[精]", 4}, {7002, 14, "+14 乙石[精]", 5},
        {7002, 15, "+15 乙石[极]", 6}, {9999, 5, "", 1},
    };
    for (const Case& c : cases) {
        const auto [name, grade] = Calc::getFullNameByGoodsVo(*record(c.bid, c.lev));
        EXPECT_EQ(name, c.name) << c.bid << " +" << c.lev;
        EXPECT_EQ(grade, c.grade) << c.bid << " +" << c.lev;
    }
}

// Strengthening is priced by the row of the level to be reached, so a level 9 stone reads row 10.
// Take-off does not depend on that row: at level 4 with star 3 it costs 40 although strengthening
// finds nothing and returns 0.
TEST_F(FateStoneCalculateTest, CostsFromTheTablesAndZeroWithoutARow) {
    struct Case {
        int64_t lev, star, takeOff, strengthen;
    } cases[] = {
        {0, 3, 0, 100},    // DestinyCost[1][3]
        {4, 3, 40, 0},     // no cost row for level 5
        {9, 5, 90, 2500},  // DestinyCost[10][5]
        {9, 4, 0, 0},      // no star-4 rows at all
        {0, 0, 0, 0},      // a stone without a star attribute
    };
    for (const Case& c : cases) {
        const auto vo = record(7001, c.lev, c.star);
        EXPECT_EQ(Calc::getTakeOffCostByEquipVo(*vo), c.takeOff) << c.lev << "/" << c.star;
        EXPECT_EQ(Calc::getStrengthAssetsByVo(*vo), c.strengthen) << c.lev << "/" << c.star;
    }
}

TEST_F(FateStoneCalculateTest, QualitySlotsIconsAndSuitLookups) {
    EXPECT_EQ(Calc::getItemQuality(*record(7001)), 1);
    // The quality attribute on the stone wins: the same bid that gives 1 without it gives 5 here.
    EXPECT_EQ(Calc::getItemQuality(*record(7001, 0, 0, 5)), 5);
    // 7002 fits slot 2 and no other. 7009 fits none of the six, which agrees with slot 0 from
    // getPosByItemBid below.
    for (int64_t slot = 1; slot <= 6; ++slot) {
        EXPECT_FALSE(Calc::isCanPutOnStone(*record(7009), slot)) << slot;
        EXPECT_EQ(Calc::isCanPutOnStone(*record(7002), slot), slot == 2) << slot;
    }
    // The fallbacks differ: an unknown bid is given slot 1 but suit 0. A caller cannot take slot 1
    // as proof that the bid exists.
    EXPECT_EQ(Calc::getPosByItemBid(9999), 1);
    EXPECT_EQ(Calc::getPosByItemBid(7009), 0);
    EXPECT_EQ(Calc::getGroupIdByItemBid(7003), 1002);
    EXPECT_EQ(Calc::getGroupIdByItemBid(9999), 0);
    // The icon depends on bid and exact level. Level 4 has no picture of its own and gives an
    // empty string, not the picture of a nearby level.
    EXPECT_EQ(Calc::getItemIconPic(*record(7001, 9)), "stone1_9");
    EXPECT_EQ(Calc::getItemIconPic(*record(7001, 4)), "");
    EXPECT_EQ(Calc::getItemIconPic(*record(9999)), "");
    EXPECT_EQ(Calc::getItemSuitIcon(*record(7001)), common::PathTool::getFateStoneRes("suit1001"));
    EXPECT_EQ(Calc::getItemSuitIcon(*record(9999)), "");
    EXPECT_EQ(Calc::getAttrName("atk_p"), "攻击");
    EXPECT_EQ(Calc::getAttrName("red_def"), "破甲");
}

// A filter value of 0 means no filter. In the backpack, star and quality are lower bounds; in
// refining they are upper bounds. With quality 3 the backpack therefore passes the quality 4 stone
// and refining passes the quality 2 one. CHAT_SHOW ignores both, so star 5 with quality 6 still
// passes a star 3 stone.
TEST_F(FateStoneCalculateTest, BagFiltersByMode) {
    // Star and quality run in opposite directions on the two stones (3 and 4 here, 5 and 2 below),
    // so a filter that read the wrong attribute would give the wrong answer.
    const auto star3 = record(7001, 0, 3, 4);
    const auto star5 = record(7003, 0, 5, 2);
    struct Case {
        int64_t use, suit, star, quality, slot;
        bool pass3, pass5;
    } cases[] = {
        {Use_Code::IN_FATESTONE_BACKPACK, 0, 0, 0, 0, true, true},
        {Use_Code::IN_FATESTONE_BACKPACK, 0, 4, 0, 0, false, true},
        {Use_Code::IN_FATESTONE_REFINING, 0, 3, 0, 0, true, false},
        {Use_Code::IN_FATESTONE_BACKPACK, 0, 0, 3, 0, true, false},
        {Use_Code::IN_FATESTONE_REFINING, 0, 0, 3, 0, false, true},
        {Use_Code::CHAT_SHOW, 0, 5, 6, 0, true, true},
        {Use_Code::IN_FATESTONE_BACKPACK, 1001, 0, 0, 0, true, false},
        {Use_Code::IN_FATESTONE_BACKPACK, 0, 0, 0, 3, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Calc::isGoodsEnoughCondition(star3.get(), c.use, c.suit, c.star, c.quality, c.slot),
            c.pass3)
            << c.use << " " << c.suit << " " << c.star << " " << c.quality << " " << c.slot;
        EXPECT_EQ(
            Calc::isGoodsEnoughCondition(star5.get(), c.use, c.suit, c.star, c.quality, c.slot),
            c.pass5)
            << c.use << " " << c.suit << " " << c.star << " " << c.quality << " " << c.slot;
    }
    // Bid 0 is refused even with no filter set, unlike the unknown bid 9999.
    EXPECT_FALSE(
        Calc::isGoodsEnoughCondition(record(0).get(), Use_Code::IN_FATESTONE_BACKPACK, 0, 0, 0, 0));
    // A stone without a design row passes the suit and slot filters.
    EXPECT_TRUE(Calc::isGoodsEnoughCondition(record(9999).get(), Use_Code::IN_FATESTONE_BACKPACK,
                                             1001, 0, 0, 2));
}

// Attribute values are stored in tenths: 120 counts as 12 and 35 as 3.5. State 11 goes to the flat
// totals and state 21 to the percentages, so code 105 can appear in both maps under the same key.
TEST_F(FateStoneCalculateTest, SumsKeepOneOfPhysicalAndMagicAndSplitPercentages) {
    Calc::ItemMap items;
    auto a = record(7001);
    attrs(*a, GoodsVo::AttrExtList::FateStoneMajorAttr,
          R"([{"state": 11, "code": 105, "value": 120}, {"state": 12, "code": 106, "value": 80}])");
    attrs(*a, GoodsVo::AttrExtList::FateStoneStrengthMajor,
          R"([{"state": 11, "code": 105, "value": 35}])");
    auto b = record(7002);
    attrs(*b, GoodsVo::AttrExtList::FateStoneAssistAttr,
          R"([{"state": 21, "code": 105, "value": 25}, {"state": 11, "code": 250, "value": 9}])");
    items[1] = a;
    items[2] = b;
    const auto [flat, percent] = Calc::getSumAttrsByEquipList(items);
    // One key proves that code 250 on the second stone made no entry of its own. The check also
    // stops the test before at() would throw on an empty map.
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_DOUBLE_EQ(flat.at("atk_s"), 15.5);  // 12 + 3.5, the magic 8 not added
    ASSERT_EQ(percent.size(), 1u);
    EXPECT_DOUBLE_EQ(percent.at("atk_s"), 2.5);
    // managerAttr folds the _p keys into the shared _s keys and leaves others such as hp_max as
    // they are.
    const auto merged = Calc::managerAttr({{"def_p", 4}, {"red_def_p", 2}, {"hp_max", 1}});
    EXPECT_EQ(merged, (Calc::AttrTotals{{"def_s", 4}, {"red_def_s", 2}, {"hp_max", 1}}));
}

TEST_F(FateStoneCalculateTest, StrengthenIncreaseByMajorKeysAndStar) {
    auto flat = record(7001, 0, 5);
    attrs(*flat, GoodsVo::AttrExtList::FateStoneMajorAttr,
          R"([{"state": 11, "code": 105, "value": 120}])");
    // The increase needs a row for the slot, a matching major attribute and a field for the star.
    // Star 5 gives 4.0; the same attribute at star 4 gives 0 below.
    EXPECT_DOUBLE_EQ(Calc::getAddStrengthValueByVo(*flat), 4.0);
    auto noStarField = record(7001, 0, 4);
    attrs(*noStarField, GoodsVo::AttrExtList::FateStoneMajorAttr,
          R"([{"state": 11, "code": 105, "value": 120}])");
    EXPECT_DOUBLE_EQ(Calc::getAddStrengthValueByVo(*noStarField), 0);
    // The slot-2 row wants a percentage key: a flat hp_max does not match it.
    auto hp = record(7002, 0, 3);
    attrs(*hp, GoodsVo::AttrExtList::FateStoneMajorAttr,
          R"([{"state": 11, "code": 1, "value": 9}])");
    EXPECT_DOUBLE_EQ(Calc::getAddStrengthValueByVo(*hp), 0);
    EXPECT_DOUBLE_EQ(Calc::getAddStrengthValueByVo(*record(9999, 0, 3)), 0);
}

TEST_F(FateStoneCalculateTest, SuitsAndTheStoneAlreadyInASlot) {
    // The first argument of worn is the role's list, the second the partners'. The role gets two
    // stones of suit 1001 and one of suit 1002; partner 31 gets 7011 in slot 1.
    worn(stone(11, 7001, 0, 1) + "," + stone(12, 7002, 0, 2) + "," + stone(13, 7003, 0, 3),
         stone(21, 7011, 31, 1));
    const Value role = game::RoleCtrl::getInstance().getSelfRoleVo();
    const Value partner = json(R"({"id": 31})");
    // The tuple holds whether the suit is active, how many of its stones are worn and how many it
    // needs. When none is worn the needed count is 0 as well, as partner 31 shows for suit 1001.
    EXPECT_EQ(Calc::isActivateEquipSuit(1001, true, role),
              std::make_tuple(true, int64_t{2}, int64_t{2}));
    EXPECT_EQ(Calc::isActivateEquipSuit(1002, true, role),
              std::make_tuple(false, int64_t{1}, int64_t{4}));
    EXPECT_EQ(Calc::isActivateEquipSuit(1001, false, partner),
              std::make_tuple(false, int64_t{0}, int64_t{0}));
    EXPECT_EQ(Calc::isActivateEquipSuit(1001, false, Value()),
              std::make_tuple(false, int64_t{0}, int64_t{0}));
    EXPECT_TRUE(Calc::isActivateStoneSuit(nullptr).empty());

    // The bid serves only to find the slot, and the result is what the wearer has there: 7011
    // belongs in slot 1, where the role wears 11.
    EXPECT_EQ(Calc::isPutOnEquipByPos(7011, true, role)->id, 11);
    EXPECT_EQ(Calc::isPutOnEquipByPos(7001, false, partner)->id, 21);
    EXPECT_EQ(Calc::isPutOnEquipByPos(7002, false, partner), nullptr);
    EXPECT_EQ(Calc::isPutOnEquipByPos(7001, true, Value()), nullptr);
    // Null although getPosByItemBid gives slot 1 for this bid and the role wears a stone there, so
    // the slot fallback must not leak into this lookup.
    EXPECT_EQ(Calc::isPutOnEquipByPos(9999, true, role), nullptr);
}

}  // namespace
}  // namespace fatestone_testing

namespace fatestone_testing {
namespace {

// Groups come before levels: formation partners first, then support, then fetter. Inside the
// formation the higher level leads, so 2 (level 60) precedes 1 (level 50), while 3 and 4 follow
// despite levels 90 and 99.
TEST_F(FateStoneCalculateTest, WearersAreTheRoleThenFormationSupportAndFetterPartners) {
    using base::FeatureLinks;
    play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 1, "info_list": [
               {"type": 1, "f_lev": 1, "hero_pos_info": [{"hero_bid": 1, "pos": 1},
                {"hero_bid": 2, "pos": 2}, {"hero_bid": 6, "pos": 6}], "member_pos_info": []}]}}])");
    // Partner 3 cheers line-up 1; partner 5 cheers line-up 2 only.
    play(R"([{"send": 14009, "fields": {"flag": 1, "cheer_hero": [{"hero_bid": 3, "pos": 2}]}},
             {"send": 14009, "fields": {"flag": 2, "cheer_hero": [{"hero_bid": 5, "pos": 1}]}}])");
    // Makes 7 the fetter key for line-up 1, which the ext entry with key 7 on partner 4 then
    // matches.
    FeatureLinks::fill("PartnerExtConstants.isFetterCommonForm",
                       [](const std::vector<Value>&) { return Value(7); });
    // Partner 6 stands in line-up 1 but has bid 30102, whose is_show is 0, so it must be missing
    // from the result.
    replaceTable("PartnerBase", json(R"({"30101": {"is_show": 1}, "30102": {"is_show": 0}})"));
    play(R"([{"send": 11200, "fields": {"volume": 9, "volume_open": 9, "partner_bag": [
               {"id": 1, "bid": 30101, "lev": 50}, {"id": 2, "bid": 30101, "lev": 60},
               {"id": 3, "bid": 30101, "lev": 90},
               {"id": 4, "bid": 30101, "lev": 99, "ext": [{"key": 7, "val": 1}]},
               {"id": 5, "bid": 30101, "lev": 100}, {"id": 6, "bid": 30102, "lev": 70}]}}])");
    std::vector<std::string> order;
    // Each partner is written as id:pos1/pos2. A formation partner has pos1 set to 1 whatever its
    // place in the line-up; pos2 is 2 for support and 1 for fetter. Partner 5 has the highest
    // level, 100, and is still absent because it supports the other line-up.
    for (const game::FateStoneWearer& w : Calc::getRolePartnerArr())
        order.push_back(w.isRole ? "role"
                                 : std::to_string(w.id) + ":" + std::to_string(w.pos1) + "/" +
                                       std::to_string(w.pos2));
    EXPECT_EQ(order, (std::vector<std::string>{"role", "2:1/0", "1:1/0", "3:0/2", "4:0/1"}));
}

}  // namespace
}  // namespace fatestone_testing
