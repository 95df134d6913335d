/*
 * Checks how the bag controller asks the server to sell, use, wear and take off items, and how the
 * answers change the local item store. A test drives the controller or plays a JSON script, in
 * which "expect" steps match requests the client sent and "send" steps deliver server messages.
 * The results are then read from the recorded events, the toasts and the store itself. Initial
 * items also arrive as server messages, so bag contents go through the same handlers as in play.
 * Event order is part of the contract: traces are compared as whole sequences.
 */
#include <gtest/gtest.h>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/goods_vo.h"
#include "engine/core/event_dispatcher.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/equip/equip_events.h"
#include "services/global_event.h"
#include "support/log_capture.h"
#include "support/screen_box.h"

namespace {

using bag_testing::BagTest;
using common::GoodsVo;
using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Ev = game::BackPackEvent;

constexpr int64_t kEquip = 700;     // ride equipment: role equipment by type
constexpr int64_t kArtifact = 710;  // partner artifact (type 204)
constexpr int64_t kStone = 501;

// The base fixture supplies the controller, the store, the scripted peer and the recorded toasts.
// This class adds item rows and the list of events that may show up in a trace; an event missing
// from that list can't make a test fail.
class ItemRequestsTest : public BagTest {
  protected:
    // The base setup has to run before rows are added or events recorded. Types decide the routes:
    // 150 is worn as equipment, 204 as an artifact, and 31 serves the sale and gift cases. Row 720
    // is the item that 700 turns into in the level-up test, so its durability and level differ on
    // purpose.
    void SetUp() override {
        BagTest::SetUp();
        itemRow(kStone, {{"type", Value(31)}});
        itemRow(kEquip, {{"type", Value(150)}, {"durable", Value(100)}, {"lev", Value(30)}});
        itemRow(kArtifact, {{"type", Value(204)}});
        itemRow(720, {{"type", Value(150)}, {"durable", Value(120)}, {"lev", Value(47)}});
        recordEvents({Ev::ADD_GOODS, Ev::DELETE_GOODS, Ev::PUT_ON_EQUIP, Ev::TAKE_OFF_EQUIP,
                      Ev::PUT_ON_ROLE_ARTIFACT, Ev::TAKE_OFF_ROLE_ARTIFACT, Ev::SELL_GOODS_SUCCESS,
                      Ev::CHANGE_MARKET_VALUE, Ev::USE_GOODS_SUCCESS, Ev::GET_GIFT_ITEMS_EVT,
                      game::EquipEvents::UPDATE_EQUIP_LEV, "PartnerEquipTips_createShengjiTips"});
    }
    // Plays the starting contents and then forgets the events they raised, so a later trace holds
    // just what the tested step caused. Toasts are not cleared here.
    void bags(const std::string& json) {
        play(json);
        fired.clear();
    }
    // Gives a bare pointer that owns nothing, or null when the bag has no such id. Fetch it again
    // after playing messages that move or replace items.
    GoodsVo* held(int64_t bag, int64_t id) { return data().getBagItemById(bag, id).get(); }
};

// Argument order differs from field order, so distinct numbers are used to reveal a swap. In
// send_10512(11, 3, 12, 40001), 11 is the bag item, 3 the cell, 12 the worn item and 40001 the
// partner.
TEST_F(ItemRequestsTest, SendersFillTheirMessages) {
    ctrl().send_10505(Bag::BACKPACK, 9, 2, 1, 40001);
    ctrl().send_10512(11, 3, 12, 40001);
    ctrl().sender_10577(50, list({record({{"bid", Value(2)}})}), 1);
    ctrl().sender_10552(Bag::STORAGE, 5, 1);
    play(R"([
      {"expect": 10505, "fields": {"code": 1, "item_id": 9, "use_num": 2, "type": 1, "bid": 40001}},
      {"expect": 10512, "fields": {"eqm_item_id": 12, "bag_item_id": 11, "bag_pos": 3,
                                   "hero_bid": 40001}},
      {"expect": 10577, "fields": {"gift_id": 50, "chose_ids": [{"bid": 2}], "use_num": 1}},
      {"expect": 10552, "fields": {"bag_code": 4, "volume": 5, "state": 1}}])");
}

// The sale answers carry no item, so they are matched to requests in sending order. The refusal in
// the middle must still use up its request: if it didn't, the third answer would report 502
// instead of 503. Value answers (10551) pair up the same way, 70 with 601 and 80 with 602.
TEST_F(ItemRequestsTest, EachSaleAnswerReportsTheBaseIdOfItsOwnRequest) {
    ctrl().send_10504(Bag::BACKPACK, 1, 501, 1);
    ctrl().send_10504(Bag::BACKPACK, 2, 502, 3);
    ctrl().send_10504(Bag::BACKPACK, 3, 503, 1);
    ctrl().sender_10551(601);
    ctrl().sender_10551(602);
    play(R"([
      {"expect": 10504, "fields": {"code": 1, "items_id": [{"item_id": 2, "item_bid": 502,
                                                            "item_count": 3}]}},
      {"send": 10504, "fields": {"code": 1, "msg": "出售成功"}},
      {"send": 10504, "fields": {"code": 0, "msg": "不可出售"}},
      {"send": 10504, "fields": {"code": 1, "msg": "出售成功"}},
      {"send": 10551, "fields": {"val": 70}},
      {"send": 10551, "fields": {"val": 80}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"SELL_GOODS_SUCCESS 501", "SELL_GOODS_SUCCESS 503",
                                                 "CHANGE_MARKET_VALUE 601 70",
                                                 "CHANGE_MARKET_VALUE 602 80"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"出售成功", "不可出售", "出售成功"}));
}

// A sale or a value asked on a connection that was lost is never answered: the first answer on
// the new connection is its own request's, with or without a relogin.
TEST_F(ItemRequestsTest, AnswersAfterAReconnectAreTheNewRequests) {
    for (const bool relogin : {true, false}) {
        SCOPED_TRACE(relogin ? "relogin" : "lost connection");
        ctrl().send_10504(Bag::BACKPACK, 1, 501, 1);
        ctrl().sender_10551(601);
        // Makes sure both requests really went out before the connection drops, so they are left
        // waiting for answers.
        play(R"([{"expect": 10504}, {"expect": 10551}])");
        reconnect(relogin);
        // Drops the requests seen on the old connection, so the expectations below can be met by
        // the new ones only.
        peer.clearReceived();
        fired.clear();
        toasts.clear();
        ctrl().send_10504(Bag::BACKPACK, 2, 502, 1);
        ctrl().sender_10551(602);
        play(R"([
          {"expect": 10504, "fields": {"items_id": [{"item_id": 2, "item_bid": 502,
                                                     "item_count": 1}]}},
          {"expect": 10551, "fields": {"item_bid": 602}},
          {"send": 10504, "fields": {"code": 1, "msg": "出售成功"}},
          {"send": 10551, "fields": {"val": 80}}])");
        EXPECT_EQ(trace(), (std::vector<std::string>{"SELL_GOODS_SUCCESS 502",
                                                     "CHANGE_MARKET_VALUE 602 80"}));
    }
    // Answers nobody waits for: the sale's text is shown, nothing else happens.
    fired.clear();
    toasts.clear();
    play(R"([{"send": 10504, "fields": {"code": 1, "msg": "出售成功"}},
             {"send": 10551, "fields": {"val": 90}}])");
    EXPECT_EQ(trace(), std::vector<std::string>{});
    EXPECT_EQ(toasts, (std::vector<std::string>{"出售成功"}));
}

// Item 5 leaves cell 7 and item 4 leaves slot 1, and they trade places. The replaced item moves
// first, and each move announces the arrival before the departure. PUT_ON_EQUIP comes last, when
// both bags are settled, so its listeners see the final state.
TEST_F(ItemRequestsTest, PuttingOnSwapsTheReplacedItemIntoTheFreedCell) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 700, "pos": 7}]}},
             {"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 4, "bid": 700, "pos": 1,
                                                                  "object": 1}]}}])");
    play(R"([{"send": 10511, "fields": {"code": 1, "msg": "穿戴成功", "bag_item_id": 5,
                                        "eqm_item_id": 4, "eqm_new_pos": 1, "hero_bid": 0}}])");
    EXPECT_EQ(trace(),
              (std::vector<std::string>{"ADD_GOODS 1 [4]", "DELETE_GOODS 2 [4]", "ADD_GOODS 2 [5]",
                                        "DELETE_GOODS 1 [5]", "PUT_ON_EQUIP 1 5 0"}));
    ASSERT_TRUE(held(Bag::BACKPACK, 4));
    EXPECT_EQ(held(Bag::BACKPACK, 4)->pos, 7);
    EXPECT_EQ(held(Bag::BACKPACK, 4)->hero_bid, 0);
    // An item that returns to the bag counts as new there, even though the player already owned
    // it.
    EXPECT_TRUE(data().isNewGoods(4));
    ASSERT_TRUE(held(Bag::ROLE_EQUIP, 5));
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->pos, 1);
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 5)->object, common::RoleConstants::Object::Role);
    EXPECT_EQ(toasts, (std::vector<std::string>{"穿戴成功"}));
}

// hero_bid picks the worn bag: 40001 leads to bag 3, while 0 in the previous test led to bag 2.
// Message 10587 moves an item from bag 17 to 16 and raises the artifact event. The last answer has
// code 0 and must add nothing to the trace.
TEST_F(ItemRequestsTest, PutOnVariantsNameTheirBagsAndEvents) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 700, "pos": 7}]}},
             {"send": 10502, "fields": {"bag_code": 3, "items": [{"id": 4, "bid": 700, "pos": 1,
                                                                  "hero_bid": 40001}]}},
             {"send": 10502, "fields": {"bag_code": 17, "items": [{"id": 30, "bid": 700}]}}])");
    // Automatic: the replaced partner item leaves and lands nowhere.
    play(R"([{"send": 10511, "fields": {"code": 1, "is_auto": 1, "bag_item_id": 5, "eqm_item_id": 4,
                                        "eqm_new_pos": 1, "hero_bid": 40001}},
             {"send": 10587, "fields": {"code": 1, "bag_item_id": 30, "eqm_new_pos": 2}},
             {"send": 10511, "fields": {"code": 0, "msg": "失败", "bag_item_id": 30}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"DELETE_GOODS 3 [4]", "ADD_GOODS 3 [5]",
                                                 "DELETE_GOODS 1 [5]", "PUT_ON_EQUIP 1 5 40001",
                                                 "ADD_GOODS 16 [30]", "DELETE_GOODS 17 [30]",
                                                 "PUT_ON_ROLE_ARTIFACT 2 30 0"}));
    EXPECT_EQ(data().getHeroEquipsByBid(40001).size(), 1u);
    EXPECT_TRUE(data().getHeroEquipById(40001, 5));
    EXPECT_EQ(held(Bag::HERO_EQUIP, 5)->object, common::RoleConstants::Object::Hero);
    EXPECT_EQ(ids(Bag::BACKPACK), std::vector<int64_t>{});
}

// The row's type picks the destination: item 4 (type 150) lands in bag 1 and item 6 (type 204) in
// bag 6. Id 99 is not worn, so no item moves, yet TAKE_OFF_EQUIP still fires for it.
TEST_F(ItemRequestsTest, TakingOffLandsByKindAndIgnoresItemsNotWorn) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [
               {"id": 4, "bid": 700, "pos": 1, "hero_bid": 40001,
                "attrs_ext": [{"attr_code": 40, "attr_val": 1}]},
               {"id": 6, "bid": 710, "pos": 9, "hero_bid": 40001}]}}])");
    // Keeps the old record alive after it leaves the bag, so it can be compared with the copy that
    // landed.
    const auto worn = data().getBagItemById(Bag::HERO_EQUIP, 4);
    play(
        R"([{"send": 10512, "fields": {"code": 1, "eqm_item_id": 4, "bag_pos": 3, "hero_bid": 40001}},
             {"send": 10512, "fields": {"code": 1, "eqm_item_id": 6, "bag_pos": 0, "hero_bid": 40001}},
             {"send": 10512, "fields": {"code": 1, "eqm_item_id": 99, "bag_pos": 0, "hero_bid": 0}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"ADD_GOODS 1 [4]", "DELETE_GOODS 3 [4]",
                                                 "TAKE_OFF_EQUIP 4 40001", "ADD_GOODS 6 [6]",
                                                 "DELETE_GOODS 3 [6]", "TAKE_OFF_EQUIP 6 40001",
                                                 "TAKE_OFF_EQUIP 99 0"}));
    EXPECT_EQ(held(Bag::BACKPACK, 4)->pos, 3);
    // Attribute 40 is gone from the item once it is back in the bag.
    EXPECT_EQ(held(Bag::BACKPACK, 4)->getAttrExtByCode(40), 0);
    EXPECT_EQ(worn->getAttrExtByCode(40), 1);  // the moved copy shares no list with the old record
    EXPECT_TRUE(data().getHeroEquipsByBid(40001).empty());
}

// Item 5 goes to slot 4, which the message treats as empty although the store still has item 9
// there; 9 is dropped and doesn't return to the bag. Item 6 swaps with item 3, which takes the
// freed cell 1.
TEST_F(ItemRequestsTest, OneKeyEquipFillsEmptySlotsAndSwapsWornOnes) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 5, "bid": 700, "pos": 0}, {"id": 6, "bid": 700, "pos": 1}]}},
             {"send": 10502, "fields": {"bag_code": 2, "items": [
               {"id": 3, "bid": 700, "pos": 2}, {"id": 9, "bid": 700, "pos": 4}]}}])");
    play(R"([{"send": 10514, "fields": {"code": 1, "msg": "一键穿戴成功",
               "bag_to_eqm": [{"bag_item_id": 5, "eqm_new_pos": 4}],
               "bag_replace_eqm": [{"bag_item_id": 6, "eqm_item_id": 3, "eqm_new_pos": 2}]}}])");
    EXPECT_EQ(ids(Bag::ROLE_EQUIP), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{3}));  // 9 left the game with the server
    EXPECT_EQ(held(Bag::BACKPACK, 3)->pos, 1);
    EXPECT_EQ(eventsNamed(Ev::PUT_ON_EQUIP).size(), 2u);
    // Every replaced id was found in the store, so no bag has to be asked for again.
    EXPECT_TRUE(requests(10502).empty());
}

// 300 - 256 = 44, so the answer names a worn item the store doesn't know. The client logs it,
// gives the slot to the new item and asks for both bags again, because it can't tell where the old
// item went.
TEST_F(ItemRequestsTest, AReplacedIdCutToEightBitsNeverLeavesTwoItemsAtOneSlot) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 700, "pos": 0}]}},
             {"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 300, "bid": 700, "pos": 2}]}}])");
    testing_support::LogCapture log;
    // The server's id 300 arrives as 44.
    play(R"([{"send": 10514, "fields": {"code": 1, "bag_to_eqm": [],
               "bag_replace_eqm": [{"bag_item_id": 5, "eqm_item_id": 44, "eqm_new_pos": 2}]}},
             {"expect": 10502, "fields": {"bag_code": 2}},
             {"expect": 10502, "fields": {"bag_code": 1}}])");
    EXPECT_TRUE(log.contains("replaced item 44"));
    // This must hold already before the reload is answered, so the slot never shows two items in
    // between.
    EXPECT_EQ(data().getAllBackPackArray(Bag::ROLE_EQUIP, 2).size(), 1u);
    // The server's answer to the reload puts the copy back in step.
    play(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 5, "bid": 700, "pos": 2}]}},
             {"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 300, "bid": 700, "pos": 0}]}}])");
    EXPECT_EQ(ids(Bag::ROLE_EQUIP), (std::vector<int64_t>{5}));
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{300}));
}

// The new list replaces items 1 and 2 in one delete event, even though nothing new comes for slot
// 2. Artifact 3 stays although the list omits it, and partner 40002, who isn't named, keeps item
// 4.
TEST_F(ItemRequestsTest, ABatchChangeReplacesAPartnersGearButKeepsItsArtifact) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [
               {"id": 1, "bid": 700, "pos": 1, "hero_bid": 40001},
               {"id": 2, "bid": 700, "pos": 2, "hero_bid": 40001},
               {"id": 3, "bid": 710, "pos": 9, "hero_bid": 40001},
               {"id": 4, "bid": 700, "pos": 1, "hero_bid": 40002}]}}])");
    play(R"([{"send": 10540, "fields": {"eqm_list": [{"hero_bid": 40001, "items": [
               {"id": 7, "bid": 700, "pos": 1, "hero_bid": 40001},
               {"id": 8, "bid": 700, "pos": 3, "hero_bid": 40001}]}]}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"DELETE_GOODS 3 [1,2]", "ADD_GOODS 3 [7]",
                                                 "PUT_ON_EQUIP 1 7 40001", "ADD_GOODS 3 [8]",
                                                 "PUT_ON_EQUIP 3 8 40001"}));
    std::vector<int64_t> worn;
    for (const auto& [id, vo] : data().getHeroEquipsByBid(40001))
        worn.push_back(id);
    EXPECT_EQ(worn, (std::vector<int64_t>{3, 7, 8}));
    EXPECT_EQ(data().getHeroEquipsByBid(40002).size(), 1u);
}

// The answer brings only ids, base id and power. Slot and partner are carried over from the old
// record, durability comes from row 720, and the power is stored as extra attribute 1. The lookup
// by partner must follow the new id too.
TEST_F(ItemRequestsTest, LevelUpRenewsTheRecordUnderItsNewId) {
    bags(R"([{"send": 10502, "fields": {"bag_code": 3, "items": [
               {"id": 1, "bid": 700, "pos": 4, "hero_bid": 40001, "intensify_lev": 3}]}},
             {"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 2, "bid": 700, "pos": 1}]}}])");
    play(R"([{"send": 10513, "fields": {"code": 1, "bag_code": 3, "eqm_item_id": 1,
               "eqm_item_id_new": 11, "eqm_item_bid_new": 720, "eqm_item_power_new": 5000}},
             {"send": 10513, "fields": {"code": 1, "bag_code": 2, "eqm_item_id": 2,
               "eqm_item_id_new": 2, "eqm_item_bid_new": 720, "eqm_item_power_new": 900}}])");
    const GoodsVo* renewed = held(Bag::HERO_EQUIP, 11);
    ASSERT_TRUE(renewed);
    EXPECT_FALSE(held(Bag::HERO_EQUIP, 1));
    EXPECT_EQ(renewed->pos, 4);
    EXPECT_EQ(renewed->hero_bid, 40001);
    EXPECT_EQ(renewed->durable, 120);
    EXPECT_EQ(renewed->intensify_lev, 20);  // the row of level 40
    EXPECT_EQ(renewed->getAttrExtByCode(1), 5000);
    EXPECT_TRUE(data().getHeroEquipById(40001, 11));
    EXPECT_FALSE(data().getHeroEquipById(40001, 1));
    // An answer that keeps the id keeps the item.
    ASSERT_TRUE(held(Bag::ROLE_EQUIP, 2));
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 2)->bid, 720);
    EXPECT_EQ(eventsNamed("PartnerEquipTips_createShengjiTips").size(), 1u);
    EXPECT_EQ(eventsNamed(game::EquipEvents::UPDATE_EQUIP_LEV).at(0).args.at(1).toInt(), 4);
}

TEST_F(ItemRequestsTest, UseAndWearByIdCheckTheBagFirst) {
    // Mission items (9 is not held) the mission service offers on the quick-use popup, each
    // tapped at once.
    constexpr int64_t kLetter = 3500;
    for (const int64_t bid : {int64_t{9}, kLetter})
        itemRow(bid, {{"type", Value(35)}, {"fast_use", Value("1")}});
    bags(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 5, "bid": 700, "pos": 0}, {"id": 6, "bid": 3500, "pos": 1}]}}])");
    // The popup is tapped before the next offer, so each tap acts on its own item. Item 9 ends in
    // a toast; 3500 is held as id 6 and leads to the use request expected below.
    for (const int64_t bid : {int64_t{9}, kLetter}) {
        base::FeatureLinks::call("ShortcutAlert.showMis",
                                 {record({{"bid", Value(bid)}, {"is_mis", Value(true)}})});
        const auto& panel = game::ShortcutAlert::getInstance().panel;
        ASSERT_TRUE(panel);
        const engine::Rect box = testing_support::screenBox(*panel);
        engine::EventDispatcher::getInstance().tap({box.getMidX(), box.getMidY()});
    }
    // Id 77 is not in the bag and id 6 has type 35, so both calls end in a toast and send nothing.
    ctrl().putOnEquipById(77);
    ctrl().putOnEquipById(6);
    // Despite its name, a truthy answer here lets the role wear the item; the false answer given
    // further down makes the same item refused.
    base::FeatureLinks::fill("RoleCalculate.isLimitCareer",
                             [](const base::Args&) { return Value(1); });
    base::FeatureLinks::fill("RoleEquipTips.getEquipVoByPos", [](const base::Args&) {
        return GoodsVo::wrap(data().getBackPackItemById(5));  // the very item
    });
    // The event takes the same route as a direct call. The slot lookup returns item 5 itself, and
    // the request must then carry eqm_item_id 0, since an item can't replace itself.
    services::GlobalEvent::getInstance().Fire(Ev::PUT_EQUIP_BY_ID, {Value(5)});
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 6, "use_num": 1, "type": 0}},
             {"expect": 10511, "fields": {"bag_item_id": 5, "eqm_item_id": 0}}])");
    base::FeatureLinks::fill("RoleCalculate.isLimitCareer",
                             [](const base::Args&) { return Value(false); });
    ctrl().putOnEquipById(5);
    EXPECT_EQ(toasts, (std::vector<std::string>{"找不到物品  bid=9", "背包中不存在该装备",
                                                "非装备物品，不可穿戴", "角色不可穿戴该装备"}));
    // Still the one request from the event: the refused attempt sent none.
    EXPECT_EQ(requests(10511).size(), 1u);
}

// Before a role with a volume exists the result is falsy. Then volume 1 is used up by item 5, and
// after a quantity message for id 6, which no earlier message added, the count is still 0.
TEST_F(ItemRequestsTest, FreeCellsNeverGoBelowZeroAndChoiceGiftsNeedTheGift) {
    EXPECT_FALSE(ctrl().getRemainCellNum());
    makeRole({{"volume", Value(1)}});
    bags(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 501}]}},
             {"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 6, "new_qty": 1}]}}])");
    EXPECT_EQ(ctrl().getRemainCellNum(), 0);

    // The choice dialog opens for the gift held only.
    int dialogs = 0;
    auto& bus = services::GlobalEvent::getInstance();
    // Counts popup events whose first argument is truthy, so other notices on this event don't add
    // to the number.
    const auto popups = bus.Bind(base::BaseView::BASEVIEW_POPUP, [&](const services::EventArgs& a) {
        if (!a.empty() && a[0].truthy()) ++dialogs;
    });
    play(
        R"([{"send": 10578, "fields": {"gift_id": 9, "item_list": [{"id": 1, "bid": 2, "cnt": 3}]}}])");
    EXPECT_EQ(dialogs, 0);
    play(
        R"([{"send": 10578, "fields": {"gift_id": 5, "item_list": [{"id": 1, "bid": 2, "cnt": 3}]}}])");
    // The handler refers to the local counter, so it has to be unbound before the test returns.
    bus.UnBind(popups);
    EXPECT_EQ(dialogs, 1);
    // The event carries the gift's base id 501, not its item id 5, and gift 9, which isn't held,
    // raises none.
    EXPECT_EQ(trace(), (std::vector<std::string>{"GET_GIFT_ITEMS_EVT 501"}));
}

}  // namespace
