/*
 * Plays server messages through the connection and checks what the bag makes of them: the
 * whole-bag requests (10502) it sends, what reaches the store, and the popup and red dot that
 * follow. Requests reach the peer only as the network is pumped, and the first load is spread over
 * time, so tests step the clock, then wait or drain before counting. BagTidyTest adds filled bags
 * and a crash reporter whose calls can be read back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/call_record.h"
#include "engine/platform/crash_reporter.h"
#include "engine/widgets/button.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/game_events.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"
#include "support/config_fixture.h"

namespace {

using bag_testing::BagTest;
using engine::Value;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Ev = game::BackPackEvent;

constexpr const char* kSceneEntry = R"([{"send": 10200, "fields": {"code": 1, "bid": 1001}}])";

class BagSyncTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        itemRow(501, {{"type", Value(31)}});
        itemRow(700, {{"type", Value(150)}, {"durable", Value(100)}});
    }
    // The bag codes of the whole-bag requests received so far.
    std::vector<int64_t> askedBags() const {
        // The first byte of a 10502 request is its bag code. An empty body gives -1, so a broken
        // request shows up in the comparison.
        std::vector<int64_t> out;
        for (const auto& f : requests(10502))
            out.push_back(f.body.empty() ? -1 : f.body[0]);
        return out;
    }
    void waitForRequests(uint16_t number, size_t count) {
        pumpUntil([&] { return requests(number).size() >= count; });
    }
    // Steps the clock through the first-load schedule.
    void runFirstLoad(size_t before = 0) {
        // 26 steps of 0.2 s make 5.2 s, long enough for the 13 bags of the schedule, which are
        // asked for in turn.
        for (int i = 0; i < 26; ++i)
            step(0.2);
        // before is the number of requests already received, so a second run waits for 13 + 13 =
        // 26.
        waitForRequests(10502, before + 13);
    }
};

TEST_F(BagSyncTest, TheFirstSceneLoadsEveryBagInTurnAndARelinkLoadsThemAgain) {
    // Drained first, so that a request still on its way would be counted.
    drain();
    EXPECT_TRUE(requests(10502).empty());  // nothing before the first scene
    play(kSceneEntry);
    waitForRequests(10502, 1);
    EXPECT_EQ(askedBags(), (std::vector<int64_t>{Bag::BACKPACK}));
    // The first request comes with the scene; the next needs the clock to move.
    step(0.31);
    waitForRequests(10502, 2);
    runFirstLoad();
    const std::vector<int64_t> order = {
        Bag::BACKPACK,         Bag::ROLE_EQUIP,    Bag::HERO_EQUIP,     Bag::PARTNER_ARTIFACT,
        Bag::STORAGE,          Bag::SOULSTAR_PACK, Bag::HERO_STORAGE,   Bag::ROLE_ARTIFACT,
        Bag::ROLEARTIFACT_BAG, Bag::FASHION_PACK,  Bag::FATESTONE_PACK, Bag::JBP_WAREHOUSE,
        Bag::FIRECRACKER};
    EXPECT_EQ(askedBags(), order);

    // A later scene entry asks for nothing; a relink empties the bags, keeps the marks and the
    // whole-bag flags, and asks for every bag again.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 501}]}},
             {"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 501}]}},
             {"send": 10200, "fields": {"code": 1, "bid": 1002}}])");
    // 10500 marks id 5 as new and the 10502 after it leaves the mark. The mark goes by id, so it
    // outlives the emptied bag.
    ASSERT_TRUE(data().isNewGoods(5));
    relogin();
    EXPECT_TRUE(data().getBagItemList(Bag::BACKPACK).empty());
    EXPECT_TRUE(data().isNewGoods(5));
    EXPECT_EQ(data().isRequireGoods(Bag::BACKPACK), true);
    runFirstLoad(13);
    EXPECT_EQ(requests(10502).size(), 26u);
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 5, "bid": 501}]}}])");
    EXPECT_TRUE(data().isNewGoods(5));
}

TEST_F(BagSyncTest, DeltasAndPushesReachTheStoreWithTheirEvents) {
    recordEvents({Ev::GET_ALL_DATA, Ev::ADD_GOODS, Ev::MODIFY_GOODS_NUM, Ev::DELETE_GOODS,
                  Ev::UPDATE_CELL_CEIL, Ev::UPDATE_EQUIP_DURABLE, Ev::UPDATE_GOODS_EXT_EVT});
    play(R"([
      {"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 1, "bid": 501, "quantity": 3}]}},
      {"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 2, "bid": 501, "pos": 1,
                                                           "quantity": 4}]}},
      {"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 9, "bid": 700, "durable": 80}]}},
      {"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 1, "new_qty": 1}]}},
      {"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 2}]}},
      {"send": 10510, "fields": {"code": 1, "volume": 70, "open_volume": 10}},
      {"send": 10515, "fields": {"durable_update": [{"bag_code": 2, "item_id": 9, "durable": 50},
                                                    {"bag_code": 2, "item_id": 8, "durable": 5}]}},
      {"send": 10543, "fields": {"code": 2, "up_date_ext": [{"item_id": 9, "attrs_ext":
                                   [{"attr_code": 1, "attr_val": 1234}]}]}}
    ])");
    // An item with durability also fires UPDATE_EQUIP_DURABLE when its bag loads: bag 2, id 9, 80
    // of the row's 100. Id 1 falls from 3 to 1, so MODIFY_GOODS_NUM lists it as changed and
    // fallen, with the risen map empty. The durability push for id 8 fires nothing, as that item
    // is not held.
    EXPECT_EQ(trace(), (std::vector<std::string>{
                           "ADD_GOODS 1 [1]", "GET_ALL_DATA 1", "GET_ALL_DATA 2",
                           "UPDATE_EQUIP_DURABLE 2 9 80 100", "MODIFY_GOODS_NUM 1 [1] [] [1]",
                           "DELETE_GOODS 1 [2]", "UPDATE_CELL_CEIL 1 70",
                           "UPDATE_EQUIP_DURABLE 2 9 50 100", "UPDATE_GOODS_EXT_EVT 2 9"}));
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{1}));
    EXPECT_EQ(data().getBackPackItemNumByBid(501), 1);
    // The reply sets this flag, not a request: no scene is entered here, so no bag was asked for.
    // Storage got no reply and stays false.
    EXPECT_EQ(data().isRequireGoods(Bag::BACKPACK), true);
    EXPECT_FALSE(data().isRequireGoods(Bag::STORAGE));
    EXPECT_EQ(data().getBagItemById(Bag::ROLE_EQUIP, 9)->durable, 50);
    EXPECT_EQ(data().getBagItemById(Bag::ROLE_EQUIP, 9)->getAttrExtByCode(1), 1234);
}

class BagTidyTest : public BagSyncTest {
  protected:
    void SetUp() override {
        BagSyncTest::SetUp();
        engine::CrashReporter::install(std::make_unique<engine::HeadlessCrashReporter>());
        play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
                   {"id": 1, "bid": 501, "pos": 0}, {"id": 2, "bid": 501, "pos": 1},
                   {"id": 3, "bid": 501, "pos": 2}]}},
                 {"send": 10502, "fields": {"bag_code": 4, "items": [{"id": 20, "bid": 501}]}}])");
        recordEvents({Ev::UPDATE_ITEM_POS, Ev::DELETE_GOODS, Ev::GET_ALL_DATA});
    }
    static std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const auto& c : engine::CallRecord::calls("crash.reportScriptException"))
            out.push_back(c.args.at(0).toText());
        return out;
    }
};

TEST_F(BagTidyTest, AGoodTidyMovesTheItemsAndAsksForNothing) {
    // Two messages make up a tidy: 10509 brings the result text for the toast, 10508 the moves.
    // Ids 1 and 3 swap places, and the event names just those two.
    play(R"([{"send": 10509, "fields": {"code": 1, "msg": "整理成功"}},
             {"send": 10508, "fields": {"code": 1, "pos_up_arr": [{"item_id": 3, "new_pos": 0},
                                                                  {"item_id": 1, "new_pos": 2}]}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"UPDATE_ITEM_POS 1 [1,3]"}));
    EXPECT_EQ(data().getBackPackItemById(3)->pos, 0);
    EXPECT_EQ(toasts, (std::vector<std::string>{"整理成功"}));
    EXPECT_TRUE(requests(10502).empty());
    EXPECT_TRUE(reports().empty());
}

TEST_F(BagTidyTest, ABrokenTidyIsReportedAndReloadsTheBagWhichDropsWhatTheServerLacks) {
    // Ids 77 and 78 are unknown to the bag. Id 2 between them is still moved, and both unknown ids
    // share one report, whose text is matched here on the first.
    play(R"([{"send": 10508, "fields": {"code": 1, "pos_up_arr": [
               {"item_id": 77, "new_pos": 0}, {"item_id": 2, "new_pos": 5},
               {"item_id": 78, "new_pos": 1}]}},
             {"expect": 10502, "fields": {"bag_code": 1}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"UPDATE_ITEM_POS 1 [2]"}));
    EXPECT_EQ(data().getBackPackItemById(2)->pos, 5);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_NE(reports()[0].find("整理背包出错[co:1,id:77,pos:0]"), std::string::npos);
    // The reload is stamped with the server time from the fixture's SetUp; the once-a-minute limit
    // counts from it.
    EXPECT_EQ(data().updatePackItemPosCd(), 1700000000);

    // The reload's reply is the server's whole bag: id 3 is gone there, and goes here.
    fired.clear();
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 501, "pos": 0}, {"id": 2, "bid": 501, "pos": 5}]}}])");
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{1, 2}));
    // The reply that answers a reload replaces the bag: dropped ids are told first, then the load.
    // This holds for one reply, so the next one, without id 1, leaves id 1 in place.
    EXPECT_EQ(trace(), (std::vector<std::string>{"DELETE_GOODS 1 [3]", "GET_ALL_DATA 1"}));
    // A later whole-bag reply merges again.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 2, "bid": 501}]}}])");
    EXPECT_EQ(ids(Bag::BACKPACK), (std::vector<int64_t>{1, 2}));
}

TEST_F(BagTidyTest, BrokenTidiesReloadAtMostOnceAMinuteWhateverTheBag) {
    makeRole({});
    const char* brokenStorage = R"([{"send": 10508, "fields": {"code": 4, "pos_up_arr": [
                                       {"item_id": 99, "new_pos": 0}]}}])";
    play(R"([{"send": 10508, "fields": {"code": 1, "pos_up_arr": [{"item_id": 99, "new_pos": 0}]}},
             {"expect": 10502, "fields": {"bag_code": 1}}])");
    EXPECT_NE(reports().back().find("角色[srv_id=s1,rid=7,name=甲]整理背包出错(code=1)"),
              std::string::npos);
    // 30 s after the main bag's reload, a broken storage tidy is reported but not reloaded, since
    // the bags share one limit. At 60 s a reload is allowed again, and the request names bag 4.
    step(30);
    play(brokenStorage);
    drain();
    EXPECT_EQ(requests(10502).size(), 1u);
    EXPECT_EQ(reports().size(), 2u);
    step(30);
    play(R"([{"send": 10508, "fields": {"code": 4, "pos_up_arr": [{"item_id": 99, "new_pos": 0}]}},
             {"expect": 10502, "fields": {"bag_code": 4}}])");
    EXPECT_EQ(requests(10502).size(), 2u);
}

TEST_F(BagSyncTest, TheLimitedTimeGiftIsOfferedAfterTheFirstMainBagAndAtEachLevel) {
    itemRow(800, {{"name", Value("限时礼包")},
                  {"type", Value(6)},
                  {"fast_use", Value("1")},
                  {"cli_ext", record({{"limit_use_sec", list({Value(3600)})}})}});
    Value gifts = Value::table();
    gifts.set(800, record({{"end_time", Value::table()}}));
    testing_support::ConfigTest::replaceTable("ItemGift", gifts);
    auto& popup = game::ShortcutAlert::getInstance();
    // The quick-use popup on screen, and the bag record it offers.
    const auto offered = [&popup]() -> int64_t {
        // Gives 0 for no popup, a hidden or detached one, or one for another item. holder is
        // tested first because it can be null and the other tests read through it.
        const bool shown = popup.holder && popup.holder->isVisible() && popup.holder->getParent() &&
                           popup.name_label->getString() == "限时礼包";
        return shown ? popup.vo["id"].toInt(0) : 0;
    };
    const auto dismiss = [&popup] {
        const engine::Size size = popup.close_btn->getContentSize();
        // Taps the centre of the close button in world coordinates, so the dismissal goes through
        // touch dispatch like a player's.
        engine::EventDispatcher::getInstance().tap(
            popup.close_btn->convertToWorldSpace({size.width / 2, size.height / 2}));
        ASSERT_FALSE(popup.isOpen());
    };
    makeRole({});
    // makeRole gives level 30, so the level is lowered before the bag comes: nothing is offered at
    // 17, and the offer appears at 18.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(17));
    // At server time 1700000000 ids 1 and 2 are 10000 s old, past the 3600 of limit_use_sec, and
    // id 3 is 1000 s old, short of it. The popup offers id 1.
    const char* mainBag = R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
        {"id": 1, "bid": 800, "ctime": 1699990000}, {"id": 2, "bid": 800, "ctime": 1699990000},
        {"id": 3, "bid": 800, "ctime": 1699999000}]}}])";
    play(kSceneEntry);
    play(mainBag);
    EXPECT_EQ(offered(), 0);  // level 17
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(18));
    EXPECT_EQ(offered(), 1);  // one qualifying gift, the first by position
    EXPECT_TRUE(popup.showBidList.empty()) << "at most one record per check";
    dismiss();
    // Neither a later main-bag reply nor a relink's runs the check again.
    play(mainBag);
    relogin();
    play(mainBag);
    EXPECT_EQ(offered(), 0);
    // The next level runs the check again, and the earlier dismissal does not bar id 1.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(19));
    EXPECT_EQ(offered(), 1);
}

TEST_F(BagSyncTest, TheBagButtonShowsWhenAFashionCanRiseAStar) {
    std::vector<bool> dots;
    base::FeatureLinks::fill("NavCtrl.tishiHandler", [&](const base::Args& a) {
        dots.push_back(a.at(1).toBool());
        return Value();
    });
    base::FeatureLinks::fill("RoleCalculate.isItemShengXing",
                             [](const base::Args& a) { return Value(a.at(0).toInt() == 43210); });
    base::FeatureLinks::fill("RoleCalculate.getHeadFashionCurStar",
                             [](const base::Args&) { return Value(0); });
    // Star 1 of fashion 43210 costs 20 of item 28520.
    play(R"([{"send": 10502, "fields": {"bag_code": 11, "items": [{"id": 1, "bid": 43210}]}},
             {"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 2, "bid": 28520,
                                                                   "quantity": 5}]}},
             {"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 2, "new_qty": 20}]}},
             {"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 2, "new_qty": 4}]}}])");
    // The quantity goes 5, 20, 4 against a cost of 20: the rise to 20 lights the dot, while 5 and
    // 4 cause no call.
    EXPECT_EQ(dots, (std::vector<bool>{true}));  // a fall does not clear it
    // A star event checks afresh: with 4 held of 20 needed, the dot goes out.
    services::GlobalEvent::getInstance().Fire(game::RoleRpgEvents::FASHION_ADDSTAR_EVT);
    EXPECT_EQ(dots, (std::vector<bool>{true, false}));
}

}  // namespace
