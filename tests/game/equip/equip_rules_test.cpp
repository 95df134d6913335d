/*
 * Checks the equipment rules without a window: which next state an item can reach, and whether the
 * role's level, coin and bag allow the step. Tests lay down tables and rows, set the role, fill
 * the bag and then compare the answer, written out as a short string, and often the event that was
 * fired. Previews give back a changed copy or a refusal code, and the checks add costs on top of
 * them. The jewel tests start from the same item rows and add socketed gear and fusing recipes.
 */
#include <gtest/gtest.h>

#include "config/item_table.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_constants.h"
#include "game/equip/equip_fixture.h"

namespace {

using common::GoodsVo;
using common::GoodsVoPtr;
using engine::Value;
using game::EquipCalculate;
using game::EquipResult;
using Strings = std::vector<std::string>;
namespace C = game::EquipCalculate_const;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;

// "ok", "no", or "<code> <detail>" of an answer.
std::string said(const EquipResult& r) {
    if (r.ok) return "ok";
    if (r.code == 0) return r.detail.isNil() ? "no" : "no " + r.detail.toText();
    std::string out = std::to_string(r.code);
    if (r.detail.isBool()) return out + (r.detail.toBool() ? " true" : " false");
    // A nil detail leaves the bare code, while an empty text still adds the space, so "6" and "6 "
    // are different answers: the level-up check gives the first and the preview the second.
    if (!r.detail.isNil()) out += " " + r.detail.toText();
    return out;
}

class EquipRulesTest : public equip_testing::EquipTest {
  protected:
    void SetUp() override {
        EquipTest::SetUp();
        role(50, 1000000, 2);
        // Row ids mostly begin with the level, 2501 being level 25; 1001 and 1002 are the
        // exceptions, at 30 and 40. The next items come as a list indexed by career, a map keyed
        // by career, or an empty list at the last level. 2603 and 2605 have no row here, and the
        // cases do not reach them.
        equipRow(901, 9);
        equipRow(1901, 19, 101, "[1002]");
        equipRow(2501, 25, 101, "[2601, 2602]");
        equipRow(2503, 25, 101, R"({"3": 2603})");
        equipRow(2504, 25, 101, R"({"1": 2601, "5": 2605})");
        equipRow(2505, 25, 101, "[]");
        equipRow(2601, 26);
        equipRow(2602, 26);
        equipRow(1001, 30, 101, "[1002]");
        equipRow(1002, 40, 101, "[]");
        equipRow(3101, 31);
        equipRow(6501, 65);
        equipRow(9501, 95);
        equipRow(4501, 45);
        equipRow(5001, 50);
        equipRow(11001, 110);
    }
    // Changes the record it was given and returns the same pointer, so calls can be nested to set
    // several attributes on one item.
    static GoodsVoPtr withExt(GoodsVoPtr vo, int64_t code, int64_t value) {
        vo->setAttrExtByCode(code, value);
        return vo;
    }
};

TEST_F(EquipRulesTest, LevelUpPreview) {
    struct Case {
        const char* what;
        GoodsVoPtr item;
        int64_t career;
        std::string answer;
        int64_t nextBid;
        int64_t intensify;
    };
    // Level-up opens at 20 and strengthening at 30, so level 19 gives "7 false" and the level-25
    // items need no strengthening. A role's level-30 item must reach 10 first and keeps that 10; a
    // partner's starts at 0 and receives the 20 of the level-40 band. Neither 1002 nor 2505 has a
    // next item, yet 1002 answers "6 " because it is short of its own strengthen limit.
    const Case cases[] = {
        {"no row", loose(777), 2, "7 false", 0, 0},
        {"below the level-up tab", loose(1901), 2, "7 false", 0, 0},
        {"role item short of its strengthen limit", loose(1001, 9), 2, "6 ", 0, 0},
        {"role item at its limit", loose(1001, 10), 2, "ok", 1002, 10},
        {"partner item takes the next band's limit", loose(1001, 0, 5), 2, "ok", 1002, 20},
        {"last level, not fully strengthened", loose(1002, 0), 2, "6 ", 0, 0},
        {"last level below the strengthen tab", loose(2505), 2, "2 equip_ymj", 0, 0},
        {"list: index 2 matches career 2", loose(2501), 2, "ok", 2602, 0},
        {"list: career 3 falls back to index 1", loose(2501), 3, "ok", 2601, 0},
        {"map for another career only", loose(2503), 2, "1 equip_qzz", 0, 0},
        {"career 12 finds key 1", loose(2504), 12, "ok", 2601, 0},
    };
    for (const Case& c : cases) {
        // Coin is 0 and several cases still succeed: the preview leaves the cost to the checks.
        role(50, 0, c.career);
        const EquipResult r = EquipCalculate::getEquipNextLevVo(c.item);
        EXPECT_EQ(said(r), c.answer) << c.what;
        if (!r.ok) continue;
        EXPECT_EQ(r.vo->bid, c.nextBid) << c.what;
        EXPECT_EQ(r.vo->intensify_lev, c.intensify) << c.what;
        // Durability has to come from the next row, 400 for item 1002, and the result has to be
        // another record, so that making a preview leaves the item itself unaltered.
        EXPECT_EQ(r.vo->durable, config::ItemTable::get(c.nextBid)["durable"].toInt()) << c.what;
        EXPECT_NE(r.vo, c.item);
    }
}

TEST_F(EquipRulesTest, StrengthenAndRefinePreviews) {
    EXPECT_EQ(said(EquipCalculate::getEquipNextStrengthVo(loose(901))), "7 false");
    EXPECT_FALSE(EquipCalculate::isHasNextStrength(loose(901)));
    EXPECT_EQ(said(EquipCalculate::getEquipNextStrengthVo(loose(2501))), "7 false")
        << "band 20 has a row but the item is below the strengthen tab";
    const auto next = EquipCalculate::getEquipNextStrengthVo(loose(1001, 9));
    ASSERT_TRUE(next.ok);
    EXPECT_EQ(next.vo->intensify_lev, 10);
    EXPECT_TRUE(EquipCalculate::isHasNextStrength(loose(1001, 9)));
    EXPECT_EQ(said(EquipCalculate::getEquipNextStrengthVo(loose(1001, 10))), "2 equip_ymj");
    EXPECT_FALSE(EquipCalculate::isHasNextStrength(loose(1001, 10)));

    // Two steps per colour; band 40 refines up to colour 3, other bands to 5.
    table("EqmRefine", R"({"1": [{}, {}], "2": [{}, {}], "3": [{}, {}], "4": [{}, {}],
                          "5": [{}, {}]})");
    table("EqmRefineLimit", R"({"40": {"refine_color": 3}})");
    struct Case {
        const char* what;
        int64_t bid, colour, step;
        std::string answer;
        int64_t nextColour, nextStep;
    };
    // When the steps of a colour run out the next colour begins: colour 2 step 2 moves on to
    // colour 3 step 1. Level 31 counts as band 40, rounded up to the ten, and stops at that band's
    // limit of 3; level 50 has no limit row and may go up to 5. A next colour of 0 in an "ok" case
    // means the colour is not compared.
    const Case cases[] = {
        {"colour 0 reads as 1", 5001, 0, 0, "ok", 0, 1},
        {"next step", 5001, 2, 1, "ok", 2, 2},
        {"last step of a colour", 5001, 2, 2, "ok", 3, 1},
        {"colour 5 without a limit row", 5001, 5, 2, "2 equip_ymj", 0, 0},
        {"level 31 is band 40, capped at 3", 3101, 3, 2, "2 equip_ymj", 0, 0},
    };
    using A = GoodsVo::AttrExt;
    for (const Case& c : cases) {
        auto item =
            withExt(withExt(loose(c.bid), A::refine_quality, c.colour), A::refine_lev, c.step);
        const EquipResult r = EquipCalculate::getEquipRefineVo(item);
        EXPECT_EQ(said(r), c.answer) << c.what;
        if (!r.ok) continue;
        if (c.nextColour) {
            EXPECT_EQ(r.vo->getAttrExtByCode(A::refine_quality), c.nextColour);
        }
        EXPECT_EQ(r.vo->getAttrExtByCode(A::refine_lev), c.nextStep) << c.what;
    }
}

TEST_F(EquipRulesTest, LevelUpCheckOrdersCoinMaterialsAndLevel) {
    // Rows are keyed by type and the next item's level, 40 here. For career 2 the third list gives
    // its second pair, item 62, so 61 is not needed and gets no row.
    table("EqmLevUp", R"({"101": {"40": {"coin": 500, "item_list_1": [36003, 2],
        "item_list_2": [], "item_list_3": [[61, 1], [62, 1]], "item_list_4": []}}})");
    itemRow(36003);
    itemRow(62);
    const auto item = loose(1001, 10);
    struct Case {
        const char* what;
        int64_t lev, coin;
        std::string bagItems;
        std::string answer;
        std::string fired;
    };
    // The role's level is judged ahead of the materials, as 39 against 40 is refused on level with
    // an empty bag. Coin also precedes them, and the common material precedes the career's own. A
    // cost refusal fires its code, 4 or 5; the level refusal fires false.
    const Case cases[] = {
        {"next item above the role", 39, 9999, "[]", "7 40", "false"},
        {"coin short", 45, 499, "[]", "4", "4"},
        {"first material short", 45, 500, R"([{"id": 1, "bid": 36003, "quantity": 1}])", "5 36003",
         "5"},
        {"career material short", 45, 500, R"([{"id": 1, "bid": 36003, "quantity": 2}])", "5 62",
         "5"},
        {"enough", 45, 500,
         R"([{"id": 1, "bid": 36003, "quantity": 2}, {"id": 2, "bid": 62, "quantity": 1}])", "ok",
         "true"},
    };
    for (const Case& c : cases) {
        role(c.lev, c.coin, 2);
        // bag() comes after role() because it empties the event list, leaving the one event of the
        // check to compare.
        bag(Bag::BACKPACK, c.bagItems);
        EXPECT_EQ(said(EquipCalculate::isUpdateLevByVo(item)), c.answer) << c.what;
        EXPECT_EQ(equipTrace(), (Strings{"CHECK_EQUIP_UPDAT intensify 900 " + c.fired})) << c.what;
    }
    // The cost check alone ends on the role's level; a preview failure fires its code.
    clearTrace();
    role(35, 9999, 2);
    // Asked directly, the cost check leaves the level to the end: the last case's materials and
    // 9999 coin are enough, so role level 35 below item level 40 gives 3. It fires nothing, as the
    // trace below holds just the event of the next call.
    EXPECT_EQ(said(EquipCalculate::isAssetsEnoughLev(EquipCalculate::getEquipNextLevVo(item).vo)),
              "3");
    EXPECT_EQ(said(EquipCalculate::isUpdateLevByVo(loose(1001, 9))), "6");
    EXPECT_EQ(equipTrace(), (Strings{"CHECK_EQUIP_UPDAT intensify 900 6"}));
}

TEST_F(EquipRulesTest, StrengthenAndRefineChecks) {
    itemRow(36003);
    // Band 30 costs 10000 coin and one stone 36003.
    struct Case {
        const char* what;
        int64_t lev, coin, stones, intensify;
        std::string answer;
        std::string fired;
    };
    // At level 29 the role can pay the full cost and is still refused with a bare "no", one level
    // short of strengthening. A count of 0 goes into the bag as a stack of quantity 0, which has
    // to count as having none.
    const Case cases[] = {
        {"at the limit", 50, 99999, 1, 10, "2 equip_ymj", "2"},
        {"coin short", 50, 9999, 1, 0, "4", "4"},
        {"stone short", 50, 10000, 0, 0, "5 36003", "5"},
        {"enough", 50, 10000, 1, 0, "ok", "true"},
        {"enough but the role is below the strengthen level", 29, 10000, 1, 0, "no", "false"},
    };
    for (const Case& c : cases) {
        role(c.lev, c.coin);
        bag(Bag::BACKPACK,
            R"([{"id": 1, "bid": 36003, "quantity": )" + std::to_string(c.stones) + "}]");
        EXPECT_EQ(said(EquipCalculate::isUpdateStrengthByVo(loose(1001, c.intensify))), c.answer)
            << c.what;
        EXPECT_EQ(equipTrace(), (Strings{"CHECK_EQUIP_UPDAT intensify 900 " + c.fired})) << c.what;
    }

    table("EqmRefine", R"({"1": [{"coin": 100, "count": 2, "item_bid": 36003, "rate": 50}]})");
    using A = GoodsVo::AttrExt;
    struct Step {
        int64_t coin, stones, step;
        std::string answer, fired;
    };
    // The table has one colour with one step, so an item already at step 1 has nowhere to go and
    // answers 2. Coin is judged before stones, as 99 coin with no stones gives 4. The event kind
    // is equip_refine, where level-up and strengthening both fire intensify.
    for (const Step& c : {Step{99, 0, 0, "4", "4"},
                          {100, 0, 0, "5", "5"},
                          {100, 2, 0, "ok", "true"},
                          {100, 2, 1, "2", "2"}}) {
        role(50, c.coin, 1);
        bag(Bag::BACKPACK,
            R"([{"id": 1, "bid": 36003, "quantity": )" + std::to_string(c.stones) + "}]");
        EXPECT_EQ(
            said(EquipCalculate::isUpdateRefineByVo(withExt(loose(5001), A::refine_lev, c.step))),
            c.answer)
            << c.coin << " " << c.stones << " (a short material names no id)";
        EXPECT_EQ(equipTrace(), (Strings{"CHECK_EQUIP_UPDAT equip_refine 900 " + c.fired}));
    }
}

TEST_F(EquipRulesTest, SharedRules) {
    // A level-40 item shows its strengthening less the 10 that belong to band 30: 15 shows as 5
    // and 20 as 10. A result below zero is raised to 0.
    for (const auto& [item, str, shown] :
         {std::tuple{40, 0, 0}, {30, 10, 10}, {40, 15, 5}, {40, 20, 10}, {40, -3, 0}})
        EXPECT_EQ(EquipCalculate::transformIntensifyLev(item, str), shown) << item << " " << str;

    role(999);
    EXPECT_FALSE(EquipCalculate::isOpenTabByLev(Tab::REFINE)) << "no row: never open";
    EXPECT_FALSE(EquipCalculate::isOpenTabByLev(Tab::PARTNER_UPDATE_STAR));
    role(20);
    EXPECT_TRUE(EquipCalculate::isOpenTabByLev(Tab::UPDATE_LEV));
    EXPECT_FALSE(EquipCalculate::isOpenTabByLev(Tab::STRENGTHEN));
    // The 2.5 has to stay a fraction: cut down to 2, it would no longer lie above the level-2 role
    // tried next.
    EXPECT_EQ(EquipCalculate::isUpToOpenEquipLev(), (std::pair{true, 2.5}));
    role(2);
    EXPECT_EQ(EquipCalculate::isUpToOpenEquipLev(), (std::pair{false, 2.5}));

    itemRow(10800, {{"type", Value(108)}});
    itemRow(11000, {{"type", Value(110)}});
    itemRow(12100, {{"type", Value(121)}});
    struct Case {
        int64_t bid;
        const char* tab;
        bool listed;
    };
    // The answer depends on the pair of type and tab: 121 is listed for inlay and wash but not for
    // strengthening, level-up or refining, while 110 is listed for strengthening but not for
    // inlay.
    for (const Case& c : {Case{10800, Tab::INLAY, false},
                          {11000, Tab::INLAY, false},
                          {12100, Tab::INLAY, true},
                          {12100, Tab::STRENGTHEN, false},
                          {12100, Tab::UPDATE_LEV, false},
                          {12100, Tab::REFINE, false},
                          {12100, Tab::XI_LIAN, true},
                          {11000, Tab::STRENGTHEN, true}})
        EXPECT_EQ(EquipCalculate::checkIsEquipList(loose(c.bid), c.tab), c.listed)
            << c.bid << " " << c.tab;
    EXPECT_TRUE(EquipCalculate::isEnoughQuality(loose(1001)));
    EXPECT_FALSE(EquipCalculate::isEnoughQuality(loose(777)));

    // A two-digit career can match by its first digit, 23 finding key 2, but a map does not fall
    // back to another career: 3 finds nothing in a map for 2.
    EXPECT_EQ(EquipCalculate::careerCompatible(23, battle_testing::json(R"({"2": 7})")).toInt(), 7);
    EXPECT_TRUE(EquipCalculate::careerCompatible(3, battle_testing::json(R"({"2": 7})")).isNil());
    EXPECT_EQ(game::EquipConstants::gradeLetter(5), "SS");
    EXPECT_EQ(game::EquipConstants::InlayCareerDesc(3),
              "惊云职业，推荐镶嵌物攻、生命、速度、暴击石");
    EXPECT_EQ(game::EquipConstants::InlayCareerDesc(6), "");

    // Opening levels written as text in a patched table.
    table("EqmMiscConstant", R"({"lev_up": {"val": "20"}, "xilian": {"val": "x"}})");
    // Text that reads as a number counts, so "20" opens level-up at 20; text that does not, such
    // as "x", keeps the tab closed instead of opening it from level 0.
    role(20);
    EXPECT_TRUE(EquipCalculate::isOpenTabByLev(Tab::UPDATE_LEV));
    EXPECT_FALSE(EquipCalculate::isOpenTabByLev(Tab::XI_LIAN));
}

TEST_F(EquipRulesTest, WashAndLianshen) {
    itemRow(36071);
    equipRow(3901, 39);
    // Level 110 has no wash-cost band of its own: the row of 10 (5600 coin, one 36071).
    role(50, 5599);
    // No stone has been sent yet: one coin short answers 4 before the missing stone is noticed,
    // and with the coin in place the stone is named.
    EXPECT_EQ(said(EquipCalculate::isUpdateXilianByVo(loose(11001))), "4");
    role(50, 5600);
    EXPECT_EQ(said(EquipCalculate::isUpdateXilianByVo(loose(11001))), "5 36071");
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 36071, "quantity": 1}])");
    EXPECT_EQ(said(EquipCalculate::isUpdateXilianByVo(loose(11001))), "ok");
    EXPECT_EQ(said(EquipCalculate::isUpdateXilianByVo(loose(3901))), "7");
    EXPECT_TRUE(equipTrace().empty()) << "the wash check fires nothing";

    EXPECT_EQ(EquipCalculate::getQualityLimitLev(), (std::pair<int64_t, int64_t>{80, 50}));
    using A = GoodsVo::AttrExt;
    struct Case {
        const char* what;
        int64_t bid, grade;
        std::string answer;
    };
    // Bands round down here, unlike refining: 45 falls in band 40, below the lowest capped band
    // 50, and 95 falls in 90, which is lowered to the highest capped band 80. The step is refused
    // once the grade has reached the cap, 3 at level 65 and 5 at level 95, while grade 2 may still
    // become 3.
    const Case cases[] = {
        {"band 40 is below the first cap", 4501, 0, "7 false"},
        {"band 90 lowered to 80, cap 5", 9501, 5, "3 equip_ymj"},
        {"cap 3 reached", 6501, 3, "3 equip_sjkls"},
        {"a grade to go", 6501, 2, "ok"},
    };
    for (const Case& c : cases) {
        const auto r =
            EquipCalculate::getEquipNextQualityVo(withExt(loose(c.bid), A::lianshen_lev, c.grade));
        EXPECT_EQ(said(r), c.answer) << c.what;
        if (r.ok) {
            EXPECT_EQ(r.vo->getAttrExtByCode(A::lianshen_lev), c.grade + 1);
        }
    }
    // Grade 1 costs 80000 coin and three 35042.
    itemRow(35042);
    struct Step {
        int64_t bid, coin, stones;
        std::string answer;
        const char* fired;
    };
    // Cost failures fire false here, where the level-up and strengthen checks fire their code. The
    // last case can pay the full price and fails on the item's band alone.
    for (const Step& c : {Step{5001, 79999, 0, "4", "false"},
                          {5001, 80000, 0, "5 35042", "false"},
                          {5001, 80000, 3, "ok", "true"},
                          {4501, 80000, 3, "7 false", "false"}}) {
        role(50, c.coin);
        bag(Bag::BACKPACK,
            R"([{"id": 1, "bid": 35042, "quantity": )" + std::to_string(c.stones) + "}]");
        EXPECT_EQ(said(EquipCalculate::isUpdateEquipLianshen(loose(c.bid))), c.answer);
        EXPECT_EQ(equipTrace(), (Strings{std::string("CHECK_EQUIP_UPDAT tipin 900 ") + c.fired}));
    }
}

class JewelRulesTest : public EquipRulesTest {
  protected:
    void SetUp() override {
        EquipRulesTest::SetUp();
        equipRow(3001, 30);
        equipRow(3501, 35);
        equipRow(2901, 29);
        equipRow(4001, 40);
        equipRow(4002, 40, 108);
        // The row's type is the jewel's kind: 37541 to 37545 are one kind at levels 1 to 5, while
        // 37521 and 37561 are level-1 jewels of two other kinds.
        itemRow(37521, {{"type", Value(13)}, {"lev", Value(1)}});
        itemRow(37541, {{"type", Value(14)}, {"lev", Value(1)}});
        itemRow(37542, {{"type", Value(14)}, {"lev", Value(2)}});
        itemRow(37543, {{"type", Value(14)}, {"lev", Value(3)}});
        itemRow(37544, {{"type", Value(14)}, {"lev", Value(4)}});
        itemRow(37545, {{"type", Value(14)}, {"lev", Value(5)}});
        itemRow(37561, {{"type", Value(15)}, {"lev", Value(1)}});
        // Recipes count in base jewels: levels 2, 3 and 4 take 2, 4 and 8 of 37541, and level 5
        // has no recipe.
        table("ItemIsFuse", R"({"37541": [37542, 37543, 37544]})");
        table("ItemRoleFuse", R"({
            "37542": [{"lev": 2, "coin": 0, "fuse": [[37541, 2]]}],
            "37543": [{"lev": 3, "coin": 0, "fuse": [[37541, 4]]}],
            "37544": [{"lev": 4, "coin": 0, "fuse": [[37541, 8]]}]})");
    }
    // A worn item of the role with these jewels ([{bid, pos}]).
    GoodsVoPtr worn(int64_t bid, const std::string& jewels) {
        // Sending the worn bag also drops earlier events, so a check made right after worn() is
        // traced alone.
        bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": )" + std::to_string(bid) +
                                 R"(, "pos": 1, "object": 1, "jewel_list": )" + jewels + "}]");
        return held(Bag::ROLE_EQUIP, 11);
    }
};

TEST_F(JewelRulesTest, SocketsAndTheirOpeningLevels) {
    struct Case {
        int64_t bid, groove, jewelLev;
    };
    // Sockets open at 30, 40, 50 and 60 and stop at four, which is what level 110 has. The allowed
    // jewel level rises with the item: 3 at level 35, 4 at 40, 10 at 110.
    for (const Case& c : {Case{3501, 1, 3}, {2901, 0, 0}, {4001, 2, 4}, {11001, 4, 10}}) {
        const auto n = EquipCalculate::getInlayNumByVo(loose(c.bid));
        EXPECT_EQ(n.groove, c.groove) << c.bid;
        EXPECT_EQ(n.jewelLev, c.jewelLev) << c.bid;
    }
    for (const auto& [pos, lev] : {std::pair{1, 30}, {2, 40}, {3, 50}, {4, 60}, {5, 99999}, {0, 1}})
        EXPECT_EQ(EquipCalculate::getInlayOpenLevByPos(pos), lev) << pos;
}

TEST_F(JewelRulesTest, InlayNeedsAFreeSocketAndAJewelOfAKindNotInlaid) {
    struct Case {
        const char* what;
        int64_t roleLev, bid;
        std::string jewels, bagItems;
        bool answer;
    };
    // A level-40 item has two sockets and takes jewels up to level 4, so 37544 fits and 37545 does
    // not. The level-30 item has one socket and two jewels, so comparing the counts for equality
    // would miss that it is full; 37561 is of a third kind, which leaves the sockets as the reason
    // for the refusal.
    const Case cases[] = {
        {"both sockets full", 50, 4001, R"([{"bid": 37521, "pos": 1}, {"bid": 37542, "pos": 2}])",
         R"([{"id": 1, "bid": 37541}])", false},
        // A shrunk socket table: a level-30 item keeps two jewels in its one socket's place.
        {"more jewels than sockets", 50, 3001,
         R"([{"bid": 37521, "pos": 1}, {"bid": 37542, "pos": 2}])", R"([{"id": 1, "bid": 37561}])",
         false},
        {"only the inlaid kind in the bag", 50, 4001, R"([{"bid": 37521, "pos": 1}])",
         R"([{"id": 1, "bid": 37521}])", false},
        {"another kind at an allowed level", 50, 4001, R"([{"bid": 37521, "pos": 1}])",
         R"([{"id": 1, "bid": 37521}, {"id": 2, "bid": 37544}])", true},
        {"another kind above the allowed level", 50, 4001, R"([{"bid": 37521, "pos": 1}])",
         R"([{"id": 1, "bid": 37545}])", false},
        {"role below the inlay level", 34, 4001, "[]", R"([{"id": 1, "bid": 37541}])", false},
        {"item below the inlay level", 50, 2901, "[]", R"([{"id": 1, "bid": 37541}])", false},
        {"a type that takes no jewels", 50, 4002, "[]", R"([{"id": 1, "bid": 37541}])", false},
    };
    for (const Case& c : cases) {
        role(c.roleLev);
        bag(Bag::BACKPACK, c.bagItems);
        const auto item = worn(c.bid, c.jewels);
        EXPECT_EQ(EquipCalculate::isInlayJewelByVo(item), c.answer) << c.what;
        EXPECT_EQ(equipTrace(), (Strings{std::string("CHECK_EQUIP_UPDAT xiangqian 11 ") +
                                         (c.answer ? "true" : "false")}))
            << c.what;
    }
}

TEST_F(JewelRulesTest, JewelLevelUpMaterials) {
    // Going from 37542 to 37543 takes four base jewels, the full amount in the recipe of 37543;
    // the two that went into 37542 are not deducted.
    const auto step = EquipCalculate::calcJewelLevelUpNum(37542);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->material, 37541);
    EXPECT_EQ(step->count, 4);
    EXPECT_EQ(step->next, 37543);
    const auto base = EquipCalculate::calcJewelLevelUpNum(37541);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->count, 2);
    EXPECT_FALSE(base->next) << "a base jewel's next is not named";
    EXPECT_FALSE(EquipCalculate::calcJewelLevelUpNum(37521));

    role(50);
    // The item is level 40, so its jewels may reach level 4: the first has a step left and the
    // second is at the limit.
    const auto item = worn(4001, R"([{"bid": 37542, "pos": 1}, {"bid": 37544, "pos": 2}])");
    const Value jewels = item->getJewelLsit();
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 37541, "quantity": 3}])");
    EXPECT_EQ(said(EquipCalculate::isJewelUpLev(item, jewels[1])), "no less_matrial");
    EXPECT_EQ(said(EquipCalculate::isJewelUpLev(item, jewels[2])), "no lev_limit");
    EXPECT_FALSE(EquipCalculate::isEquipJewelUpLev(item));
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 37541, "quantity": 4}])");
    EXPECT_EQ(said(EquipCalculate::isJewelUpLev(item, jewels[1])), "ok");
    // One jewel that can go up is enough for the whole item, though the other is at its limit.
    EXPECT_TRUE(EquipCalculate::isEquipJewelUpLev(item));
    // A jewel at the highest level stays there whatever the bag holds.
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 37541, "quantity": 99}])");
    EXPECT_EQ(said(EquipCalculate::isJewelUpLev(item, jewels[2])), "no lev_limit");
}

}  // namespace
