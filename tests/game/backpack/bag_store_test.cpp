/*
 * Calls the bag store directly with messages in the server's shape and checks its records, its
 * indexes and the events it fires. load stands for a whole-bag reply and add for an addition; both
 * merge by item id, but add also marks the item as new. SetUp records the events before any load,
 * so a test's trace includes its loads unless it clears `fired` first. In the traces a bag shows
 * as its code, such as 1 for BACKPACK, 2 for ROLE_EQUIP and 4 for STORAGE.
 */
#include <gtest/gtest.h>

#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/role/role_ctrl.h"

namespace {

using bag_testing::BagTest;
using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Ev = game::BackPackEvent;

class BagStoreTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        // All three are type 31; 502 and 503 share group 9, while 501 has no group.
        itemRow(501, {{"type", Value(31)}});
        itemRow(502, {{"type", Value(31)}, {"group", Value("9")}});
        itemRow(503, {{"type", Value(31)}, {"group", Value("9")}});
        recordEvents({Ev::GET_ALL_DATA, Ev::ADD_GOODS, Ev::MODIFY_GOODS_NUM, Ev::DELETE_GOODS,
                      Ev::UPDATE_CELL_CEIL, Ev::UPDATE_GOODS_EXT_EVT, Ev::UPDATE_GIFT_LEV});
    }
    void load(int64_t bag, std::initializer_list<Value> items) {
        data().initItemList(record({{"bag_code", Value(bag)}, {"items", list(items)}}));
    }
    void add(int64_t bag, std::initializer_list<Value> items) {
        data().addItemInBagCode(record({{"bag_code", Value(bag)}, {"items", list(items)}}));
    }
    static Value wire(int64_t id, int64_t bid, int64_t pos, int64_t quantity = 1) {
        return item({{"id", Value(id)},
                     {"bid", Value(bid)},
                     {"pos", Value(pos)},
                     {"quantity", Value(quantity)}});
    }
};

TEST_F(BagStoreTest, LoadsMergeAdditionsRefreshInPlaceAndMarkNew) {
    load(Bag::BACKPACK, {wire(1, 501, 0, 5), wire(2, 502, 1, 2)});
    // Kept across the later loads and the addition: new values seen through it show that the
    // record is updated, not replaced.
    const auto first = data().getBackPackItemById(1);
    ASSERT_TRUE(first);
    EXPECT_FALSE(data().isNewGoods(1));  // a load marks nothing new

    // A later load that leaves id 2 out keeps it.
    load(Bag::BACKPACK, {wire(1, 501, 0, 7)});
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(first->quantity, 7);

    // An addition of a held id refreshes the same record and marks it new.
    add(Bag::BACKPACK, {wire(1, 501, 3, 9)});
    EXPECT_EQ(data().getBackPackItemById(1), first);
    EXPECT_EQ(first->pos, 3);
    EXPECT_TRUE(data().isNewGoods(1));
    // All three messages name id 1, so the count is the last quantity, 9, and not a sum of 5, 7
    // and 9.
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 9);
    EXPECT_EQ(trace(),
              (std::vector<std::string>{"GET_ALL_DATA 1", "GET_ALL_DATA 1", "ADD_GOODS 1 [1]"}));

    // Sent again under its kind it is counted once; under another kind, under that one only.
    load(Bag::BACKPACK, {wire(1, 501, 0, 4)});
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 4);
    load(Bag::BACKPACK, {wire(1, 503, 0, 4)});
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 0);
    EXPECT_EQ(data().getBackPackItemNumByBid(503), 4);
    EXPECT_EQ(*data().getBackPackBidToId(503), 1);
}

TEST_F(BagStoreTest, CountChangesReportRisenAndFallenAndLeaveUnknownIdsUnindexed) {
    load(Bag::BACKPACK, {wire(1, 501, 0, 5), wire(2, 501, 1, 5)});
    data().updateBagItemsNum(
        record({{"code", Value(Bag::BACKPACK)},
                {"num_up_arr", list({record({{"item_id", Value(1)}, {"new_qty", Value(8)}}),
                                     record({{"item_id", Value(2)}, {"new_qty", Value(2)}}),
                                     record({{"item_id", Value(9)}, {"new_qty", Value(4)}})})}}));
    // The event's arguments are the bag, then three maps from item id to new quantity: all
    // changes, the risen and the fallen. Id 1 goes from 5 to 8 and id 2 from 5 to 2.
    const auto f = eventsNamed(Ev::MODIFY_GOODS_NUM).at(0);
    EXPECT_EQ(f.args[1][9].toInt(), 4);
    EXPECT_EQ(f.args[2][1].toInt(), 8);
    EXPECT_EQ(f.args[2][9].toInt(), 4);  // the unknown id counts as risen from 0
    EXPECT_EQ(f.args[3][2].toInt(), 2);
    EXPECT_TRUE(f.args[3][1].isNil());

    // The record made for id 9 is held but not counted until an addition fills it.
    ASSERT_TRUE(data().getBackPackItemById(9));
    // 8 + 2 from ids 1 and 2; the 4 of id 9 joins once the addition gives it a base id, making 14.
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 10);
    add(Bag::BACKPACK, {wire(9, 501, 2, 4)});
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 14);
}

TEST_F(BagStoreTest, RemovalsDropRecordsAndIndexesAndReportOnlyHeldIds) {
    load(Bag::BACKPACK, {wire(1, 501, 0), wire(2, 501, 1)});
    data().deleteBagItems(record({{"code", Value(Bag::BACKPACK)},
                                  {"del_ids_arr", list({record({{"item_id", Value(1)}}),
                                                        record({{"item_id", Value(77)}})})}}));
    data().deleteBagItems(record(
        {{"code", Value(Bag::STORAGE)}, {"del_ids_arr", list({record({{"item_id", Value(5)}})})}}));
    // Id 77 is not held, so the first removal names id 1 alone. The storage bag was never filled,
    // yet its removal still fires, with an empty map.
    EXPECT_EQ(trace(), (std::vector<std::string>{"GET_ALL_DATA 1", "DELETE_GOODS 1 [1]",
                                                 "DELETE_GOODS 4 []"}));
    // With id 1 gone, the base id leads to the other id that holds it.
    EXPECT_EQ(*data().getBackPackBidToId(501), 2);
    data().deleteBagItems(record({{"code", Value(Bag::BACKPACK)},
                                  {"del_ids_arr", list({record({{"item_id", Value(2)}})})}}));
    // The base id keeps its (now empty) entry; no id is left to give.
    ASSERT_TRUE(data().getBagItemByBid(Bag::BACKPACK, 501));
    EXPECT_TRUE(data().getBagItemByBid(Bag::BACKPACK, 501)->empty());
    EXPECT_FALSE(data().getBackPackBidToId(501));
}

TEST_F(BagStoreTest, QueriesOfUnwrittenBagsAreEmptyAndCreateNothing) {
    EXPECT_TRUE(data().getBagItemList(Bag::JBP_WAREHOUSE).empty());
    // Null, not an empty map, marks a bag that was never written, so callers must check. Coming
    // after the list query, it also shows that the query made no entry.
    EXPECT_EQ(data().getBagIdToBid(Bag::JBP_WAREHOUSE), nullptr);
    EXPECT_TRUE(data().getHeroEquipsByBid(40001).empty());
    EXPECT_FALSE(data().isRequireGoods(Bag::JBP_WAREHOUSE));
    EXPECT_EQ(data().getPackItemNumByBid(Bag::JBP_WAREHOUSE, 501), 0);
    EXPECT_EQ(data().searchFirstFreePos(Bag::JBP_WAREHOUSE), 0);
}

TEST_F(BagStoreTest, FirstFreePositionIsTheFirstGap) {
    // Positions count from 0 and may come in any order. A row with no gap gives the next position,
    // 3 after 0, 1, 2; a row that starts at 1 gives 0.
    const struct {
        std::vector<int64_t> positions;
        int64_t free;
    } cases[] = {{{0, 1, 3}, 2}, {{0, 1, 2}, 3}, {{1, 2}, 0}, {{3, 0, 1}, 2}};
    // Each row gets its own bag, from 101 up. Loads merge, so in a shared bag the items of earlier
    // rows would still fill positions.
    int64_t bag = 100;
    for (const auto& c : cases) {
        Value items = Value::table();
        int64_t id = 1;
        for (const int64_t pos : c.positions)
            items.append(wire(id++, 501, pos));
        data().initItemList(record({{"bag_code", Value(++bag)}, {"items", items}}));
        EXPECT_EQ(data().searchFirstFreePos(bag), c.free) << "case " << bag;
    }
}

TEST_F(BagStoreTest, OrderedListsAndGroupsFollowPositionsAndTheItemTable) {
    itemRow(504, {{"type", Value(12)}});
    // By position the ids run 4, 3, 8, 5, which is neither the order sent nor the order of ids.
    load(Bag::BACKPACK,
         {wire(5, 502, 4, 1), wire(3, 503, 1, 2), wire(8, 501, 2, 3), wire(4, 504, 0, 1)});
    const auto byPos = data().getAllBackPackArray(Bag::BACKPACK);
    ASSERT_EQ(byPos.size(), 4u);
    EXPECT_EQ(byPos[0]->id, 4);
    EXPECT_EQ(byPos[3]->id, 5);
    // With 2 given, the list starts at id 8, which sits at position 2.
    EXPECT_EQ(data().getAllBackPackArray(Bag::BACKPACK, 2).at(0)->id, 8);
    // The group is text in the item rows, but a number finds it as well. Group 9 has ids 5 and 3,
    // so two records with 1 + 2 = 3 pieces.
    EXPECT_EQ(data().BackPackItemByGroup(Bag::BACKPACK, Value(9)).size(), 2u);
    EXPECT_EQ(data().getBackPackGoodsNumByGroup(Value("9")), 3);
    EXPECT_EQ(data().getSortArrayByBagCode(Bag::BACKPACK, 3).size(), 1u);  // props: type 12
    EXPECT_TRUE(data().getSortArrayByBagCode(Bag::BACKPACK, std::nullopt).empty());
    EXPECT_EQ(data().getItemTotalNumByCode(Bag::BACKPACK), 7);

    // A grouped item counts its whole group and gives the group's highest id, of another bid.
    const auto [count, vo] = data().getBackPackVoByBid(503);
    EXPECT_EQ(count, 3);
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->id, 5);
    EXPECT_EQ(data().getBackPackVoByBid(9999).first, 0);
}

TEST_F(BagStoreTest, CellCeilingsGoOnTheRoleRecord) {
    data().updateBackpackCellCeil(
        record({{"code", Value(Bag::BACKPACK)}, {"volume", Value(60)}, {"open_volume", Value(5)}}));
    EXPECT_EQ(trace(), (std::vector<std::string>{"UPDATE_CELL_CEIL 1 60"}));  // also without a role
    makeRole({});
    data().updateBackpackCellCeil(
        record({{"code", Value(Bag::STORAGE)}, {"volume", Value(40)}, {"open_volume", Value(2)}}));
    const Value role = game::RoleCtrl::getInstance().getSelfRoleVo();
    EXPECT_EQ(role["store_volume"].toInt(), 40);
    EXPECT_EQ(role["store_volume_open"].toInt(), 2);
    // The main bag's 60 came before the role existed and is not applied to it afterwards.
    EXPECT_TRUE(role["volume"].isNil());
}

TEST_F(BagStoreTest, ExtensionPushesTouchOnlyHeldItems) {
    load(Bag::ROLE_EQUIP, {wire(1, 501, 0)});
    fired.clear();
    const Value attrs = list({record({{"attr_code", Value(1)}, {"attr_val", Value(900)}})});
    data().updateGoodsAttrsExt(
        record({{"code", Value(Bag::ROLE_EQUIP)},
                {"up_date_ext", list({record({{"item_id", Value(1)}, {"attrs_ext", attrs}}),
                                      record({{"item_id", Value(2)}, {"attrs_ext", attrs}})})}}));
    EXPECT_EQ(data().getBagItemById(Bag::ROLE_EQUIP, 1)->getAttrExtByCode(1), 900);
    // Bag 2, item 1. Item 2 is not held, so its part of the push fires nothing.
    EXPECT_EQ(trace(), (std::vector<std::string>{"UPDATE_GOODS_EXT_EVT 2 1"}));
}

TEST_F(BagStoreTest, MoveTakesTheFirstFreeCellOfTheTarget) {
    load(Bag::STORAGE, {wire(1, 501, 0), wire(2, 501, 2)});
    load(Bag::BACKPACK, {wire(7, 501, 5)});
    fired.clear();
    data().moveItem(record({{"from_code", Value(Bag::BACKPACK)},
                            {"target_code", Value(Bag::STORAGE)},
                            {"item_id", Value(7)}}));
    ASSERT_TRUE(data().getBagItemById(Bag::STORAGE, 7));
    // Storage holds positions 0 and 2, so the item lands at 1 and its old position 5 is dropped.
    EXPECT_EQ(data().getBagItemById(Bag::STORAGE, 7)->pos, 1);
    EXPECT_FALSE(data().getBackPackItemById(7));
    // The target's addition is told before the source's removal, so a listener hears of the new
    // place first.
    EXPECT_EQ(trace(), (std::vector<std::string>{"ADD_GOODS 4 [7]", "DELETE_GOODS 1 [7]"}));
}

TEST_F(BagStoreTest, GiftListFiresForEveryNewListAndGiveCheckFollowsTypeAndBind) {
    const Value list1 =
        list({record({{"lev", Value(10)}, {"time", Value(0)}, {"flag", Value(0)}})});
    data().setGiftStatus(list1);
    // Equal in content to the first list but a table of its own: it fires again, as contents are
    // not compared.
    data().setGiftStatus(
        list({record({{"lev", Value(10)}, {"time", Value(0)}, {"flag", Value(0)}})}));
    EXPECT_EQ(eventsNamed(Ev::UPDATE_GIFT_LEV).size(), 2u);

    itemRow(600, {{"type", Value(2)}});
    load(Bag::BACKPACK, {wire(1, 501, 0), wire(2, 600, 1),
                         item({{"id", Value(3)}, {"bid", Value(501)}, {"bind", Value(1)}})});
    EXPECT_TRUE(data().isCanGive(data().getBackPackItemById(1)));   // type 31
    EXPECT_FALSE(data().isCanGive(data().getBackPackItemById(2)));  // type 2
    EXPECT_FALSE(data().isCanGive(data().getBackPackItemById(3)));  // bound
    EXPECT_FALSE(game::BackPackData::JudgeCanGive(nullptr));
}

TEST_F(BagStoreTest, PartnerEquipmentIsIndexedByWearerOnLoadAndAddition) {
    // hero_bid names the partner who wears the item. Id 2 has 0 there and is counted for neither
    // partner; id 4 names 40002 but lies in ROLE_EQUIP, which the index leaves out, so 40002 keeps
    // one item.
    load(Bag::HERO_EQUIP,
         {item({{"id", Value(1)}, {"bid", Value(501)}, {"hero_bid", Value(40001)}}),
          item({{"id", Value(2)}, {"bid", Value(501)}, {"hero_bid", Value(0)}})});
    add(Bag::HERO_EQUIP,
        {item({{"id", Value(3)}, {"bid", Value(501)}, {"hero_bid", Value(40002)}})});
    add(Bag::ROLE_EQUIP,
        {item({{"id", Value(4)}, {"bid", Value(501)}, {"hero_bid", Value(40002)}})});
    EXPECT_EQ(data().getHeroEquipsByBid(40001).size(), 1u);
    EXPECT_EQ(data().getHeroEquipsByBid(40002).size(), 1u);
    // The index and the bag share one record, so a change through either shows in both.
    EXPECT_EQ(data().getHeroEquipById(40001, 1), data().getBagItemById(Bag::HERO_EQUIP, 1));
    // A record the server removes leaves the partner index too; the other partner's stays.
    data().deleteBagItems(record({{"code", Value(Bag::HERO_EQUIP)},
                                  {"del_ids_arr", list({record({{"item_id", Value(1)}})})}}));
    EXPECT_FALSE(data().getHeroEquipById(40001, 1));
    EXPECT_TRUE(data().getHeroEquipsByBid(40001).empty());
    EXPECT_EQ(data().getHeroEquipsByBid(40002).size(), 1u);
}

}  // namespace
