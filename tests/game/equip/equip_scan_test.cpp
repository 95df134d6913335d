/*
 * Checks the EquipCalculate scans that tell whether worn items, partner items or the main bag have
 * something to strengthen, inlay, wash, compose or decompose. The tests seed config rows, a role
 * and bag contents through fixture helpers, run a scan, and compare its answer. For scans that
 * announce status, the ordered event trace is compared too, so both the wording and the order of
 * events are part of the contract. Two tests feed server messages or static result lists into the
 * picture, where the outcome depends on the formation chosen or on what the last scan collected.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "game/backpack/back_pack_const.h"
#include "game/battle/screen_fixture.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_fixture.h"
#include "game/equip/ui/fuse/equip_fuse_compose.h"

namespace {

using engine::Value;
using game::EquipCalculate;
using Strings = std::vector<std::string>;
using Ids = std::vector<int64_t>;
namespace Bag = game::BackPackConst::Bag_Code;

class EquipScanTest : public equip_testing::EquipTest {
  protected:
    void SetUp() override {
        EquipTest::SetUp();
        // Level 50 and no coin are the defaults; tests that need payment or another level call
        // role() again before scanning.
        role(50, 0);
        // The last argument lists the follow-up item: 1001 at level 30 grows into 1002 at level
        // 40, whose empty list ends the chain.
        equipRow(1001, 30, 101, "[1002]");
        equipRow(1002, 40, 101, "[]");
        equipRow(3501, 35);
        equipRow(4001, 40);
        equipRow(11000, 40, 110);  // a role ring
        // Written with itemRow so that the quality can be 0, the value that keeps item 13 out of
        // the strengthen scan.
        itemRow(1003, {{"lev", Value(30)}, {"type", Value(101)}, {"quality", Value(0)}});
        itemRow(37541, {{"type", Value(14)}, {"lev", Value(1)}});
    }
    // A partner record reduced to its level, which is enough input for the checkHeroEqm checks.
    static Value partner(int64_t lev) {
        Value p = Value::table();
        p.set("lev", Value(lev));
        return p;
    }
};

TEST_F(EquipScanTest, TabScansAskEveryItemAndAnnounceTheirTabOnce) {
    // Both items at their strengthen limit; no coin for anything.
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 1001, "pos": 1, "object": 1, "intensify_lev": 10},
                             {"id": 12, "bid": 1002, "pos": 2, "object": 1, "intensify_lev": 20},
                             {"id": 13, "bid": 1003, "pos": 3, "object": 1}])");
    // An item at its limit is announced with 2 instead of true or false, and it does not make the
    // scan return true.
    EXPECT_FALSE(EquipCalculate::checkIsUpdateStrength(0));
    EXPECT_EQ(equipTrace(),
              (Strings{"CHECK_EQUIP_UPDAT intensify 11 2", "CHECK_EQUIP_UPDAT intensify 12 2",
                       "CHECK_TABBAR_STATUS intensify false"}))
        << "the quality-0 item 13 is not asked";
    clearTrace();
    EXPECT_FALSE(EquipCalculate::checkIsUpdateLev(0));
    EXPECT_EQ(equipTrace().back(), "CHECK_TABBAR_STATUS intensify false")
        << "level-up is announced on the strengthen tab";

    // The combined scan ends every item's dot on the combined answer, item 13 included.
    clearTrace();
    EXPECT_FALSE(EquipCalculate::checkIsUpdateLevOrStrength(0));
    // One copy is kept because the iterator pair below must come from the same container.
    const Strings trace = equipTrace();
    EXPECT_EQ(
        Strings(trace.end() - 2, trace.end()),
        (Strings{"CHECK_EQUIP_UPDAT intensify 13 false", "CHECK_TABBAR_STATUS intensify false"}));

    // One affordable strengthen lights the tab; the scan still asks the items after it.
    itemRow(36003);
    // Coin and five 36003 now cover item 11 at strengthen level 3. Item 12 stays at its limit of
    // 20, so it still answers 2 however much coin there is.
    role(50, 99999);
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 36003, "quantity": 5}])");
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 1001, "pos": 1, "object": 1, "intensify_lev": 3},
                             {"id": 12, "bid": 1002, "pos": 2, "object": 1, "intensify_lev": 20}])");
    EXPECT_TRUE(EquipCalculate::checkIsUpdateStrength(0));
    EXPECT_EQ(equipTrace(),
              (Strings{"CHECK_EQUIP_UPDAT intensify 11 true", "CHECK_EQUIP_UPDAT intensify 12 2",
                       "CHECK_TABBAR_STATUS intensify true"}));

    // No worn items at all, a partner without items, and the old whole-forge scan.
    clearTrace();
    bag(Bag::ROLE_EQUIP, "[]");
    EXPECT_FALSE(EquipCalculate::checkIsUpdateRefine(0));
    EXPECT_FALSE(EquipCalculate::checkIsUpdateLianshen(77));
    EXPECT_FALSE(EquipCalculate::checkAllEquip());
    // Three calls leave two events: an empty scan still clears its own tab, while checkAllEquip
    // announces nothing.
    EXPECT_EQ(equipTrace(), (Strings{"CHECK_TABBAR_STATUS equip_refine false",
                                     "CHECK_TABBAR_STATUS tipin false"}));
}

TEST_F(EquipScanTest, TheInlayScanSkipsRoleRingsAndCoversPartners) {
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 37541}])");
    // Item 12 is of type 110, the role ring, so no event for it may appear in the trace even
    // though it has no jewel.
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 4001, "pos": 1, "object": 1},
                             {"id": 12, "bid": 11000, "pos": 9, "object": 1}])");
    bag(Bag::HERO_EQUIP, R"([{"id": 21, "bid": 3501, "pos": 1, "object": 2, "hero_bid": 5,
                              "jewel_list": [{"bid": 37541, "pos": 1}]}])");
    // Argument 0 scans the role's items and 5 those of the partner with that hero_bid. The
    // backpack jewel is the same for both: item 11 is empty and answers true, item 21 already
    // holds 37541 and answers false.
    EXPECT_TRUE(EquipCalculate::checkIsInlayJewel(0));
    EXPECT_FALSE(EquipCalculate::checkIsInlayJewel(5));
    EXPECT_EQ(
        equipTrace(),
        (Strings{"CHECK_EQUIP_UPDAT xiangqian 11 true", "CHECK_TABBAR_STATUS xiangqian true",
                 "CHECK_EQUIP_UPDAT xiangqian 21 false", "CHECK_TABBAR_STATUS xiangqian false"}));
    // The forge's scan reaches it by name.
    clearTrace();
    // The name is a string looked up at run time, so renaming the function without its link breaks
    // this call and not the build.
    EXPECT_TRUE(base::FeatureLinks::call("EquipCalculate.checkIsInlayJewel", {Value(0)}).truthy());
}

TEST_F(EquipScanTest, ComposeAndDecomposeScansOfTheMainBag) {
    itemRow(36001);
    itemRow(36002);
    itemRow(36005);
    itemRow(36006);
    itemRow(36009);
    // 36001 and 36002 both go into 36005; 36001 also into 36009, which has no recipe.
    table("ItemIsFuse", R"({"36001": [36009, 36005], "36002": [36005]})");
    // Keyed by item. The first entry of a row is the recipe that makes the item, the second the
    // cost of taking it apart; an empty first entry means there is nothing to compose.
    table("ItemRoleFuse", R"({
        "36005": [{"lev": 40, "coin": 500, "fuse": [[36001, 2], [36002, 1]]}],
        "36006": [{}, {"coin": 300}],
        "36002": [{}, {"coin": 100}]})");
    struct Case {
        const char* what;
        int64_t lev, coin;
        bool composable;
    };
    bag(Bag::BACKPACK,
        R"([{"id": 1, "bid": 36001, "quantity": 2}, {"id": 2, "bid": 36002, "quantity": 1},
                           {"id": 3, "bid": 36006, "quantity": 1}])");
    // The materials are complete in all three cases, so only level 40 and coin 500 vary. Reaching
    // either one is enough: 40 with 0 coin passes, 1 with 500 passes, 39 with 499 fails.
    for (const Case& c :
         {Case{"coin short, level reached", 40, 0, true},
          Case{"level short, coin enough", 1, 500, true}, Case{"both short", 39, 499, false}}) {
        role(c.lev, c.coin);
        clearTrace();
        EXPECT_EQ(EquipCalculate::isCompositeOK(), c.composable) << c.what;
        EXPECT_EQ(equipTrace(), (Strings{std::string("CHECK_TABBAR_STATUS equip_composite ") +
                                         (c.composable ? "true" : "false")}))
            << c.what;
    }
    // The list is left by the last scan, which answered false, so it holds candidates and not
    // affordable results. 36005 appears once although two materials lead to it, 36009 appears
    // without a recipe, and the order is ascending, not that of the table.
    EXPECT_EQ(game::EquipFuseCompose::composite_list, (Ids{36005, 36009}));

    // Decomposing 36002 costs 100 and 36006 costs 300, so 99 pays for neither and 100 pays for the
    // cheaper one. The list is filled in the failing case as well; 36001 is absent because it has
    // no row.
    role(50, 99);
    EXPECT_FALSE(EquipCalculate::isDecomposeOK());
    EXPECT_EQ(game::EquipFuseCompose::decompose_list, (Ids{36002, 36006}));
    role(50, 100);
    EXPECT_TRUE(EquipCalculate::isDecomposeOK());

    // A material short in the bag makes the recipe impossible whatever the coin.
    bag(Bag::BACKPACK, R"([{"id": 1, "bid": 36001, "quantity": 1},
                           {"id": 2, "bid": 36002, "quantity": 1}])");
    // The recipe takes two 36001 and the bag holds one.
    role(99, 99999);
    EXPECT_FALSE(EquipCalculate::isCompositeOK());
}

TEST_F(EquipScanTest, GuideQuestionsOverTheRolesWornItems) {
    table("EqmJewel", R"({"30": {"eqm_lev": 30, "groove": 1, "jewel_lev": 3},
                          "40": {"eqm_lev": 40, "groove": 2, "jewel_lev": 4}})");
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 3501, "pos": 1, "object": 1},
                             {"id": 12, "bid": 11000, "pos": 9, "object": 1}])");
    EXPECT_FALSE(EquipCalculate::isGuideInlayJewel()) << "no row keyed exactly 35; rings skipped";
    EXPECT_TRUE(EquipCalculate::isGuideEquipInlay(35));
    EXPECT_FALSE(EquipCalculate::isGuideEquipInlay(36));
    // The item is now level 40, which has its own EqmJewel row with groove 2, and it holds a
    // single jewel, so the first question turns true.
    bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 4001, "pos": 1, "object": 1,
                              "jewel_list": [{"bid": 37541, "pos": 1}]}])");
    EXPECT_TRUE(EquipCalculate::isGuideInlayJewel());
    EXPECT_FALSE(EquipCalculate::isGuideEquipInlay(1)) << "it holds a jewel";
    EXPECT_FALSE(EquipCalculate::isGuideEquipUpdateLev(51)) << "the role is below the level asked";
    EXPECT_FALSE(EquipCalculate::isGuideLianshen());
}

TEST_F(EquipScanTest, PartnerTabChecks) {
    equipRow(4009, 40, 109);  // a partner ring
    equipRow(4004, 40, 204);  // a partner artifact
    role(80, 0);
    struct Case {
        const char* what;
        int64_t bid, partnerLev;
        bool levUp, xilian, xiangqian;
    };
    // The level-up column rounds the partner's level down to a ten and needs it above the item's
    // 40: 52 gives 50 and passes, 49 gives 40 and fails. The artifact fails even at 80, so its
    // type decides there.
    const Case cases[] = {
        {"ring below the partner's ten", 4009, 52, true, true, true},
        {"ring at the partner's ten", 4009, 49, false, true, true},
        {"artifact never levels up here", 4004, 80, false, true, true},
        {"wash needs the partner at 40, inlay at 30", 4001, 39, false, false, true},
        {"inlay needs the partner at 30", 4001, 29, false, false, false},
    };
    for (const Case& c : cases) {
        // The third argument is the owning partner; the item is built directly and lies in no bag.
        const auto item = loose(c.bid, 0, 5);
        EXPECT_EQ(EquipCalculate::checkHeroEqmLevUp(partner(c.partnerLev), item), c.levUp)
            << c.what;
        EXPECT_EQ(EquipCalculate::checkHeroEqmXilian(partner(c.partnerLev), item), c.xilian)
            << c.what;
        EXPECT_EQ(EquipCalculate::checkHeroEqmXiangqian(partner(c.partnerLev), item), c.xiangqian)
            << c.what;
        EXPECT_FALSE(EquipCalculate::checkHeroEqmShengxing(partner(c.partnerLev), item))
            << "the partner star-up tab has no opening row";
    }
    // A partner item levels up when the next item is not above the partner.
    EXPECT_TRUE(EquipCalculate::checkHeroEqmLevUp2(partner(40), loose(1001, 0, 5)));
    EXPECT_FALSE(EquipCalculate::checkHeroEqmLevUp2(partner(39), loose(1001, 0, 5)));
    const auto none = EquipCalculate::isFormPartnerInlay(1);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.heroBid, 0);
}

TEST_F(EquipScanTest, FormationPartnersAndPartnerCareers) {
    role(60, 0, 1);
    play(R"([{"send": 11200, "fields": {"volume": 10, "volume_open": 2, "partner_bag": [
               {"id": 1, "bid": 30101, "lev": 40}, {"id": 2, "bid": 30102, "lev": 45}]}}])");
    // The selected formation (type 0 reads as 1) holds partners 1, 2 and 9 and an empty entry.
    play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 0, "info_list": [
               {"type": 2, "f_lev": 1, "hero_pos_info": [{"hero_bid": 2, "pos": 1}],
                "member_pos_info": []},
               {"type": 1, "f_lev": 1, "hero_pos_info": [{"hero_bid": 1, "pos": 1},
                {"hero_bid": 0, "pos": 2}, {"hero_bid": 2, "pos": 3}, {"hero_bid": 9, "pos": 4}],
                "member_pos_info": []}]}}])");
    bag(Bag::HERO_EQUIP, R"([
        {"id": 21, "bid": 4001, "pos": 1, "object": 2, "hero_bid": 1},
        {"id": 22, "bid": 4001, "pos": 1, "object": 2, "hero_bid": 2,
         "attrs_ext_list": [{"id": 1, "attr": [{"state": 1, "code": 3, "value": 9}]}]}])");
    struct Case {
        int64_t minLev;
        bool found;
        int64_t heroBid, itemId;
    };
    // The last position that qualifies wins; partner 9 has no record.
    for (const Case& c : {Case{40, true, 2, 22}, {41, true, 2, 22}, {46, false, 0, 0}}) {
        const auto r = EquipCalculate::isFormPartnerInlay(c.minLev);
        EXPECT_EQ(r.found, c.found) << c.minLev;
        EXPECT_EQ(r.heroBid, c.heroBid) << c.minLev;
        EXPECT_EQ(r.itemId, c.itemId) << c.minLev;
    }
    const auto wash = EquipCalculate::isFormPartnerXiLian(40);
    EXPECT_TRUE(wash.found);
    EXPECT_EQ(wash.heroBid, 1) << "partner 2's item is washed already";
    EXPECT_EQ(wash.itemId, 21);

    // The table is keyed by the partner's bid, not its id: item 21 belongs to partner 1, whose bid
    // 30101 gives career 3. Without a partner record the role's career 1 is used.
    table("PartnerBase", R"({"30101": {"career": 3}})");
    EXPECT_EQ(EquipCalculate::ownerCareer(*held(Bag::HERO_EQUIP, 21)), 3);
    EXPECT_EQ(EquipCalculate::ownerCareer(*loose(4001, 0, 9)), 1) << "an unknown partner: the role";
    EXPECT_EQ(EquipCalculate::ownerCareer(*loose(4001)), 1);
}

}  // namespace
