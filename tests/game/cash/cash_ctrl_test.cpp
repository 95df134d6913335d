/*
 * Drives the cash controller and the shop model with answers from a scripted peer, then checks the
 * stored state, the last toast and the trace of fired events. take() empties the trace as it
 * returns it, so each check covers only the events since the one before. The tests that read the
 * goods list call potionRows() before the 13401 answer is played, because the list joins table
 * rows with the counts in that answer. Where a value of the wrong kind is needed, a ready-built
 * Value goes in through net.deliver instead of a script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash_fixture.h"
#include "game/cash/cash_const.h"
#include "game/cash/cash_events.h"
#include "game/dungeon/dungeon_events.h"
#include "game/shop/shop_model.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using cash_testing::CashTest;
using engine::Value;
using Trace = std::vector<std::string>;

TEST_F(CashTest, TheServersFlagOverridesARegistrationAndEveryAnswerFiresAfterStoring) {
    EXPECT_FALSE(data().isSign());
    // No value means no answer has come yet. That differs from an answer with an empty list, which
    // further down gives a value that is empty.
    EXPECT_FALSE(data().getServiceRecord().has_value());
    play(R"([{"send": 13415, "fields": {"code": 0, "msg": "姓名不合法"}}])");
    EXPECT_FALSE(data().isSign());
    EXPECT_EQ(lastToast(), "姓名不合法");
    // A code of 0 toasts the server's message and changes neither the flag nor the trace.
    EXPECT_EQ(take(), Trace{});

    bool signedWhenFired = false;
    auto& bus = services::GlobalEvent::getInstance();
    // The handler reads the flag while the event is being fired. A controller that fired first and
    // stored afterwards would leave signedWhenFired false, although a check made after play would
    // still pass.
    const auto h = bus.Bind(game::CashConstants::RECODE_MESSAGE_SUCCESS,
                            [&signedWhenFired](const auto&) { signedWhenFired = data().isSign(); });
    play(R"([{"send": 13415, "fields": {"code": 1, "msg": "登记成功"}}])");
    // The handler refers to a local variable, so it has to go before that variable does. A later
    // registration event would otherwise write to a dead stack slot.
    bus.UnBind(h);
    EXPECT_TRUE(signedWhenFired);
    EXPECT_EQ(lastToast(), "登记成功");
    EXPECT_EQ(take(), Trace{"RECODE_MESSAGE_SUCCESS"});

    // The registration above set the flag to true. The 0 here turns it back, so the flag in a
    // 13410 answer wins over what an earlier success stored.
    play(R"([{"send": 13410, "fields": {"is_sign": 0, "record": []}}])");
    EXPECT_FALSE(data().isSign());
    ASSERT_TRUE(data().getServiceRecord().has_value());
    EXPECT_TRUE(data().getServiceRecord()->empty());
    EXPECT_EQ(take(), Trace{"GET_SERVICE_RECORD"});

    play(R"([{"send": 13410, "fields": {"is_sign": 1, "record": [
               {"rid": 7, "srv_id": "s1", "name": "甲", "money": 300, "item_bid": 10001, "item_num": 2}]}},
             {"send": 13411, "fields": {"record": [
               {"item_bid": 10003, "item_num": 1, "money": 50, "state": 0}]}}])");
    EXPECT_TRUE(data().isSign());
    ASSERT_EQ(data().getServiceRecord()->size(), 1u);
    const auto& r = data().getServiceRecord()->front();
    EXPECT_EQ(r.name, "甲");
    EXPECT_EQ(r.money, 300);
    EXPECT_EQ(r.item_num, 2);
    ASSERT_EQ(data().getMyRecord()->size(), 1u);
    EXPECT_EQ(data().getMyRecord()->front().item_bid, 10003);
    // Each answer fires its own event, in the order the answers were played.
    EXPECT_EQ(take(), (Trace{"GET_SERVICE_RECORD", "GET_MY_RECORD"}));
}

TEST_F(CashTest, TheRequestsCarryTheirFieldsAndTheDetailsGoOutAsTyped) {
    ctrl().sender13401(game::CashShopType);
    ctrl().sender13410();
    ctrl().sender13411();
    ctrl().sender13416();
    // Format directives, markup and blanks are the player's text: sent unchanged.
    ctrl().sender13415("%s%n 李四", "  ", "<div>1</div>", "北京 %d");
    // The type 3 expected here is the value of CashShopType passed above.
    play(R"([{"expect": 13401, "fields": {"type": 3}}, {"expect": 13410}, {"expect": 13411},
             {"expect": 13416},
             {"expect": 13415, "fields": {"real_name": "%s%n 李四", "tel": "  ",
                                          "qq": "<div>1</div>", "address": "北京 %d"}}])");
}

TEST_F(CashTest, PersonalDetailsAreStoredButNeverLoggedAndGoWithTheAccount) {
    testing_support::LogCapture log;
    // tel is of the wrong kind: it keeps its earlier (empty) value, the rest are taken.
    Value msg = Value::table();
    msg.set("real_name", Value("王五"));
    // The value is a number where text is expected. The field is dropped by itself and the message
    // is not refused as a whole, so the name and the address are still stored.
    msg.set("tel", Value(13800138000LL));
    msg.set("qq", Value("12345"));
    msg.set("address", Value("上海市某路1号"));
    net.deliver(13416, msg);
    ASSERT_TRUE(data().getMyMessage().has_value());
    EXPECT_EQ(data().getMyMessage()->real_name, "王五");
    EXPECT_EQ(data().getMyMessage()->tel, "");
    EXPECT_EQ(data().getMyMessage()->address, "上海市某路1号");
    EXPECT_EQ(take(), Trace{"GET_MY_MESSAGE"});
    // The phone number is searched for although it was not stored: a complaint about its wrong
    // kind must not quote the value either.
    for (const std::string& line : log.lines())
        for (const char* secret : {"王五", "13800138000", "12345", "上海市"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;

    // Fills the two record lists and sets the flag, so that all four pieces of state hold
    // something before the account changes. Without this the checks for absence below would pass
    // trivially.
    play(R"([{"send": 13410, "fields": {"is_sign": 1, "record": []}},
             {"send": 13411, "fields": {"record": []}}])");
    services::GlobalEvent::getInstance().Fire(game::SetConstants::CHANGE_USER_ACCOUNT, {});
    EXPECT_FALSE(data().isSign());
    EXPECT_FALSE(data().getMyMessage().has_value());
    EXPECT_FALSE(data().getServiceRecord().has_value());
    EXPECT_FALSE(data().getMyRecord().has_value());
}

TEST_F(CashTest, AMalformedRecordListKeepsWhatWasStoredAndStrayElementsAreSkipped) {
    // Stores one valid record first, so that there is something for the malformed answer to leave
    // in place.
    play(R"([{"send": 13411, "fields": {"record": [
               {"item_bid": 10001, "item_num": 1, "money": 5, "state": 1}]}}])");
    testing_support::LogCapture log;
    Value bad = Value::table();
    // A number stands where the list should be. The whole answer is refused with an error in the
    // log, and the record stored before remains.
    bad.set("record", Value(5));
    net.deliver(13411, bad);
    ASSERT_EQ(data().getMyRecord()->size(), 1u);
    EXPECT_FALSE(log.errors().empty());

    Value mixed = Value::table();
    Value list = Value::table();
    // Here the list itself is valid, so it replaces the old one. Element 1 is text and is skipped;
    // element 2 is taken although it has no item_num or money. One record is left, now of item
    // 10003 and no longer 10001.
    list.set(1, Value("junk"));
    Value rec = Value::table();
    rec.set("item_bid", Value(10003));
    rec.set("state", Value(0));
    list.set(2, rec);
    mixed.set("record", list);
    net.deliver(13411, mixed);
    ASSERT_EQ(data().getMyRecord()->size(), 1u);
    EXPECT_EQ(data().getMyRecord()->front().item_bid, 10003);
}

// ---- the shop service's goods

TEST_F(CashTest, TheGoodsJoinTheTableRowsWithTheServersCountsInTheTablesOrder) {
    potionRows();
    // Goods 3999 has a bought count but no table row, so it adds nothing and the list keeps the
    // four rows of the table. Only 3002 is given a limit.
    play(R"([{"send": 13401, "fields": {"type": 3,
               "buy_list": [{"id": 3002, "buy_num": 4}, {"id": 3999, "buy_num": 1}],
               "init_args": [{"id": 3002, "val": 10}]}}])");
    EXPECT_EQ(take(), Trace{"RENDER_EXCHNAGE"});
    const auto& list = game::ShopModel::getInstance().getExChangeList(game::CashShopType);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->id, 3001);
    EXPECT_EQ(list[0]->bid, 10001);
    EXPECT_EQ(list[0]->pay_type, game::kCashCouponCode);
    EXPECT_EQ(list[0]->price, 100);
    // Goods 3001 has no entry in init_args, and goods without one count as unlimited.
    EXPECT_FALSE(list[0]->isLimited());
    EXPECT_EQ(list[1]->id, 3002);
    EXPECT_EQ(list[1]->buy_num, 4);
    EXPECT_EQ(list[1]->server_limit_num, 10);
    // The third row is item 10005, sold two at a time; num comes from the table's item_num.
    EXPECT_EQ(list[2]->num, 2);
    EXPECT_TRUE(game::ShopModel::getInstance().getExChangeList(9).empty());
}

TEST_F(CashTest, TheRemainingCountNeverGoesBelowZero) {
    struct Case {
        int64_t limit, buy, remaining;
        bool soldOut;
    };
    // The remainder is the limit less the bought count, kept between 0 and the limit: 5 - 3 gives
    // 2, 5 - 7 gives 0, and a count of -1 gives 5 and not 6. A limit of 0 means unlimited, so its
    // remainder is 0 while it is not sold out; code that asks whether goods can still be had needs
    // isSoldOut(), not a comparison of remaining() with 0.
    for (const Case c : {Case{5, 5, 0, true}, Case{5, 3, 2, false}, Case{5, -1, 5, false},
                         Case{5, 7, 0, true}, Case{0, 9, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.limit) + "/" + std::to_string(c.buy));
        game::ExchangeGoods g;
        g.server_limit_num = c.limit;
        g.buy_num = c.buy;
        EXPECT_EQ(g.remaining(), c.remaining);
        EXPECT_EQ(g.isSoldOut(), c.soldOut);
    }
}

TEST_F(CashTest, AnExchangeAnswerRenewsOneGoodsAndARefusalOnlyToasts) {
    potionRows();
    play(
        R"([{"send": 13401, "fields": {"type": 3, "buy_list": [], "init_args": [{"id": 3003, "val": 5}]}}])");
    // Drops the event of the 13401 answer, so that the next check sees only what the refusal
    // fires.
    take();
    auto& model = game::ShopModel::getInstance();
    // Kept across both answers to show that an update puts a new record in the model instead of
    // changing the one already handed out.
    const auto before = model.findGoods(game::CashShopType, 3003);
    play(
        R"([{"send": 13402, "fields": {"id": 3003, "type": 3, "buy_num": 2, "new_price": 0, "code": 0, "msg": "兑换失败"}}])");
    EXPECT_EQ(lastToast(), "兑换失败");
    EXPECT_EQ(take(), Trace{});
    play(
        R"([{"send": 13402, "fields": {"id": 3003, "type": 3, "buy_num": 2, "new_price": 0, "code": 1, "msg": "兑换成功"}}])");
    EXPECT_EQ(take(), Trace{"UPDATE_EXCHNAGE 3003"});
    const auto after = model.findGoods(game::CashShopType, 3003);
    EXPECT_EQ(after->buy_num, 2);
    // The limit of 5 came with the 13401 answer and survives the update: 5 - 2 leaves 3.
    EXPECT_EQ(after->remaining(), 3);
    EXPECT_EQ(after->price, 800);   // no new price: its own stays
    EXPECT_EQ(before->buy_num, 0);  // a holder of the old record sees it unchanged
}

}  // namespace
