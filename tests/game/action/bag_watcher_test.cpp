/*
 * Checks how changes in the player's bags reach the reward counts of group 0 and the dots on the
 * event icons. A test switches an event on with open() or a controller setter, changes the bag
 * data directly with add() and remove(), then reads the result through count0(), dotOn() and the
 * events collected by take(). What take() returns covers the time since the previous take(), so
 * the order of these calls matters. The last two tests cover the item filter and the server's own
 * push message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/goods_vo.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_item_const.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "support/config_fixture.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;
namespace Bag = game::BackPackConst::Bag_Code;

// SetUp writes the same number as text in the HalloweenConst row, so the two must change together.
constexpr int64_t kCandy = 18094;      // the shipped Halloween sugar
constexpr int64_t kWish = 25613;       // the shipped wish item
constexpr int64_t kWheelItem = 30501;  // patched below
constexpr int64_t kRefresh = 30502;    // patched below

class BagWatcherTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        Value wheel = Value::table();
        wheel.set("item_bid", Value(kWheelItem));
        replaceTable("YearTurntableStatic", wheel);
        Value shop = Value::table();
        shop.set("refresh_item_bid", Value(kRefresh));
        replaceTable("MysteryShopConst", shop);
        // The shipped rows the watcher reads: the eighth Halloween row and the wish item.
        Value halloween = Value::table();
        // The eighth row alone holds the candy; a lookup that is off by one row would read "0" and
        // miss it.
        for (int i = 1; i <= 8; ++i) {
            Value row = Value::table();
            row.set("label", Value(i == 8 ? "sugar" : "other"));
            row.set("val", Value(i == 8 ? "{18094,1}" : "0"));
            halloween.append(row);
        }
        replaceTable("HalloweenConst", halloween);
        Value wish = Value::table();
        wish.set("bid", Value(kWish));
        replaceTable("GlobalWishStatic", wish);
    }
    void TearDown() override {
        // Runs for tests that end with an event still at code 1 too, such as the candy and wheel
        // tests.
        ctrl().registerNotifers(false);
        ActionTest::TearDown();
    }

    // list is the inside of the status array, one or more JSON objects. A code of 1 marks the
    // event as running and 0 as over.
    void open(const std::string& list) {
        play(R"([{"send": 16605, "fields": {"status": [)" + list + "]}}]");
    }
    static game::BackPackData& bags() { return game::BackPackCtrl::getInstance().getData(); }
    // Writes to the shared backpack data without a server message. The tests keep their item ids
    // apart (701 to 703, 801, 901 and so on), so a leftover item would not be mistaken for a new
    // one.
    static void add(int64_t bag, int64_t id, int64_t bid, int64_t quantity = 1) {
        auto vo = common::GoodsVo::New();
        vo->setGoodsAttr("id", Value(id));
        vo->setGoodsAttr("bid", Value(bid));
        vo->setGoodsAttr("quantity", Value(quantity));
        Value data = Value::table();
        data.set("bag_code", Value(bag));
        data.set("items", Value::array({common::GoodsVo::wrap(vo)}));
        bags().addItemInBagCode(data);
    }
    // The removal data names the bag under "code", while an addition names it under "bag_code";
    // mixing up the two keys would leave the bag unnamed.
    static void remove(int64_t bag, int64_t id) {
        Value entry = Value::table();
        entry.set("item_id", Value(id));
        Value data = Value::table();
        data.set("code", Value(bag));
        data.set("del_ids_arr", Value::array({entry}));
        bags().deleteBagItems(data);
    }
    void push(int64_t bid, int64_t cnt) {
        Value msg = Value::table();
        msg.set("bid", Value(bid));
        msg.set("cnt", Value(cnt));
        net.deliver(16688, msg);
    }
    // Gives -1 when the group or the bid has no entry, which keeps "not filed" apart from a filed
    // 0, "nothing held".
    static int64_t count0(int64_t bid) {
        const auto* counts = data().getRewardListOf(0);
        if (!counts) return -1;
        const auto it = counts->find(bid);
        return it == counts->end() ? -1 : it->second;
    }
};

TEST_F(BagWatcherTest, HalloweenCandyFilesTheHeldItemUnderGroupZero) {
    open(R"({"bid": 5048, "code": 1})");
    EXPECT_TRUE(ctrl().isItemWatcherOn());
    // Switching on recomputes: nothing held yet.
    EXPECT_EQ(count0(5048), 0);
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    add(Bag::BACKPACK, 701, kCandy, 3);
    // The value filed is the id of the held item, 701, and not its quantity of 3.
    EXPECT_EQ(count0(5048), 701);
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    // An unrelated item still merges and fires; the candy's count stays.
    add(Bag::BACKPACK, 702, 1);
    EXPECT_EQ(count0(5048), 701);
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    // Another bag's change is not the backpack's.
    add(Bag::FIRECRACKER, 703, kCandy);
    EXPECT_EQ(take(), Strings{});
    remove(Bag::BACKPACK, 701);
    EXPECT_EQ(count0(5048), 0);
    // Read from group 0 while it is current, as the window's tab dots do.
    data().setCurActionId(0);
    ASSERT_NE(data().getRewardList(), nullptr);
    EXPECT_EQ(data().getRewardList()->at(5048), 0);
}

TEST_F(BagWatcherTest, ChristmasCandyCountsOnlyWhileTheGiftsRun) {
    // The candy is in the bag before the event opens, so the 801 below can come only from the
    // recomputation at switch-on, not from a bag change.
    add(Bag::BACKPACK, 801, game::ActionConstants::Item::CHRIS_CANDY);
    open(R"({"bid": 5053, "code": 1})");
    EXPECT_EQ(count0(5053), 801);
    // Holding Christmas candy files nothing under the Halloween bid, whose event is not running.
    EXPECT_EQ(count0(5048), -1);
    open(R"({"bid": 5053, "code": 0})");
    EXPECT_FALSE(ctrl().isItemWatcherOn());
    // Off: changes do nothing, the count stays as it was.
    take();
    remove(Bag::BACKPACK, 801);
    EXPECT_EQ(take(), Strings{});
    EXPECT_EQ(count0(5053), 801);
    // On again: everything is recomputed.
    open(R"({"bid": 5053, "code": 1})");
    EXPECT_EQ(count0(5053), 0);
}

TEST_F(BagWatcherTest, WishWallDotFollowsAdditionsAndRemovalsNotStackGrowth) {
    showIcons({"zhufuqiang"});
    add(Bag::BACKPACK, 901, kWish, 3);
    // No status list is sent in this test: opening the wish wall is enough to make later bag
    // changes fire the event.
    ctrl().setWishWallOpen(true);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_TRUE(dotOn("zhufuqiang"));
    // The stack growing is a count change, which the watcher does not follow.
    Value up = Value::table();
    up.set("item_id", Value(901));
    up.set("new_qty", Value(5));
    Value msg = Value::table();
    msg.set("code", Value(Bag::BACKPACK));
    msg.set("num_up_arr", Value::array({up}));
    // The stack goes from 3 to 5 under the same item id, so nothing is added or removed.
    bags().updateBagItemsNum(msg);
    EXPECT_EQ(take(), Strings{});
    EXPECT_TRUE(dotOn("zhufuqiang"));
    remove(Bag::BACKPACK, 901);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_FALSE(dotOn("zhufuqiang"));
    // An unrelated item leaves the dot alone.
    add(Bag::BACKPACK, 902, 1);
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    ctrl().setWishWallOpen(false);
}

TEST_F(BagWatcherTest, WheelDotGoesToTheFirstIconOnly) {
    showIcons({"yearrotate", "yearrotate2"});
    open(R"({"bid": 95056, "code": 1})");
    // Drops the event fired by switching on, so that the next check sees the addition alone.
    take();
    add(Bag::BACKPACK, 1001, kWheelItem);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_TRUE(dotOn("yearrotate"));
    EXPECT_FALSE(dotOn("yearrotate2"));
    // Without the first icon the second one is the wheel's.
    hideIcons({"yearrotate"});
    // The dot is worked out again on a bag change, so a second wheel item is added once the first
    // icon is gone.
    add(Bag::BACKPACK, 1002, kWheelItem);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_TRUE(dotOn("yearrotate2"));
    // Both wheel items go, so none is held when the dot is checked.
    remove(Bag::BACKPACK, 1001);
    remove(Bag::BACKPACK, 1002);
    take();
    EXPECT_FALSE(dotOn("yearrotate2"));
}

TEST_F(BagWatcherTest, TowerAndMerchantDotsAreOnlyEverLitHere) {
    showIcons({"golden_tower", "travel_shop"});
    open(R"({"bid": 5081, "code": 1})");
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    add(Bag::BACKPACK, 1101, kRefresh);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_TRUE(dotOn("travel_shop"));
    remove(Bag::BACKPACK, 1101);
    // The removal still fires the event, which shows that the watcher ran and left the dot lit.
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    EXPECT_TRUE(dotOn("travel_shop")) << "only ever lit here";
    // An empty warehouse leaves the tower dot as it was; a held prize lights it.
    ctrl().setGoldenTower(true);
    EXPECT_EQ(take(), Strings{"GET_ACTION_REWARD_LIST 0"});
    EXPECT_FALSE(dotOn("golden_tower"));
    // A change in this bag fires nothing by itself, as the candy test shows, so the single event
    // expected below belongs to the repeated setGoldenTower(true). The item's bid of 1 has no
    // special meaning for the tower.
    add(Bag::FIRECRACKER, 1102, 1);
    ctrl().setGoldenTower(true);
    EXPECT_EQ(take(), (Strings{"GET_ACTION_REWARD_LIST 0"}));
    EXPECT_TRUE(dotOn("golden_tower"));
    ctrl().setGoldenTower(false);
}

TEST_F(BagWatcherTest, ItemUpdateConcernsOnlyItsBid) {
    Value changed = Value::table();
    // Entry 5 has no bid and stands before the matching entry 6, so the search has to pass over it
    // and go on. The keys do not start at 1 either.
    changed.set(5, Value::table());
    Value item = Value::table();
    item.set("bid", Value(42));
    changed.set(6, item);
    struct Case {
        std::optional<int64_t> bid;
        Value changed;
        bool want;
    };
    // A null Value and an empty table differ: with no list at all the update concerns bid 42,
    // while an empty list does not concern bid 43. A missing bid gives false even when the list is
    // null.
    const Case cases[] = {
        {std::nullopt, Value(), false}, {42, Value(), true},         {42, changed, true},
        {43, changed, false},           {43, Value::table(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::ActionCtrl::isItemUpdate(c.bid, c.changed), c.want)
            << (c.bid ? *c.bid : -1);
}

TEST_F(BagWatcherTest, PushLightsOtherEventsIcons) {
    showIcons({"luckycat", "godsend", "cjg", "first_charge"});
    push(5069, 0);
    push(95069, 2);
    push(5076, 1);
    push(5080, 1);
    push(91020, 0);
    push(1020, 3);
    push(7777, 3);
    // The two lines match the pushes of 91020 with count 0 and 1020 with count 3, in that order.
    // The unknown bid 7777 adds nothing.
    EXPECT_EQ(take(), (Strings{"icon first_charge effect=false label=首充壕礼",
                               "icon first_charge effect=true label=首充壕礼"}));
    for (const char* name : {"luckycat", "godsend", "cjg"})
        EXPECT_TRUE(dotOn(name)) << name;
    hideIcons({"luckycat", "godsend", "cjg", "first_charge"});
    // The same push that switched the effect on above leaves no record once the icon is hidden.
    push(1020, 3);
    EXPECT_EQ(take(), Strings{});
}

}  // namespace
