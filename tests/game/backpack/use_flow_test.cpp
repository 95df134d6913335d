/*
 * Drives GoodsUse through a recording host and checks what leaves the client: use and sale
 * requests, toasts, link calls, closes and the questions on the screen. The gift cases put one row
 * into the ItemGift table, date a record against the net clock and run the default use path, which
 * reports growth in requests and questions, not totals. The later cases call useGoodsNext and
 * requestSellGoods directly, to read the request fields and time the button's lock. SetUp pins the
 * client's zone, on which the calendar windows depend, and TearDown gives it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/goods_vo.h"
#include "engine/widgets/button.h"
#include "game/backpack/tips/goods_use.h"
#include "game/backpack/use_fixture.h"
#include "services/game_net.h"
#include "services/time_zone.h"
#include "services/view_manager.h"

namespace {

using engine::Value;
using game::GoodsUse;

// The item row, the ItemGift row and the gift record share this bid; with different ones the use
// path would not find the gift's window and cost.
constexpr int64_t kGift = 30010;

class UseFlowTest : public use_testing::UseTest {
  protected:
    void SetUp() override {
        UseTest::SetUp();
        // The zone belongs to a singleton, so it is set for each test and restored in TearDown.
        // With a fixed offset the calendar windows do not depend on the machine's own zone.
        services::TimeZone::getInstance().useFixedOffset(8 * 3600);
        recordLinks({"MissionCtrl.gotoKillDemon", "SkillCtrl.openPanel"});
    }
    void TearDown() override {
        services::TimeZone::getInstance().useLocalZone();
        UseTest::TearDown();
    }
    static int64_t now() {
        return static_cast<int64_t>(services::GameNet::getInstance().getTime());
    }
    // {{y, m, d}, {h, mi, s}} of a moment in the client's zone.
    static Value moment(int64_t at) {
        const auto c = services::TimeZone::getInstance().toCalendar(at);
        return Value::array({Value::array({Value(c.year), Value(c.month), Value(c.day)}),
                             Value::array({Value(c.hour), Value(c.minute), Value(c.second)})});
    }
    // Replaces the whole ItemGift table with one row. A nil begin or end is stored as an empty
    // table, meaning no bound on that side. The cost is a list of one entry, which stays empty
    // unless goldCost is above 0.
    static void giftRow(Value begin, Value end, int64_t createTime, int64_t goldCost) {
        Value row = Value::table();
        row.set("begin_time", begin.isNil() ? Value::table() : begin);
        row.set("end_time", end.isNil() ? Value::table() : end);
        row.set("create_time", createTime);
        Value cost = Value::table();
        if (goldCost > 0) cost.set("gold", goldCost);
        row.set("cost", Value::array({cost}));
        Value gifts = Value::table();
        gifts.set(kGift, row);
        base::Config::set("ItemGift", gifts);
    }
    // A gift record created `age` seconds ago.
    Value gift(int64_t age) {
        Value vo = bagItem(901, kGift, 1);
        // The creation time is written through GoodsVo into the record itself, so the returned
        // value carries it.
        common::GoodsVo::of(vo)->ctime = now() - age;
        return vo;
    }
    // How often the text stands on the screen.
    static size_t onScreen(const std::string& text) {
        const std::string screen = screenText();
        size_t n = 0;
        for (size_t at = screen.find(text); at != std::string::npos; at = screen.find(text, at + 1))
            ++n;
        return n;
    }
    // Runs the default use path: how many uses went out and whether a question opened (the
    // cost question, or the count dialog).
    std::pair<size_t, bool> useDefault(const Value& vo) {
        toasts.clear();
        const size_t before = sent(10505);
        // An earlier call may have left its question on the screen, so only a rise in the count
        // tells that this call opened one.
        const size_t asked = onScreen("是否花费") + onScreen("数量");
        GoodsUse::useDefault(vo, true, Value::table(), host());
        return {sent(10505) - before, onScreen("是否花费") + onScreen("数量") > asked};
    }
};

TEST_F(UseFlowTest, GiftPacksKeepTheirTimeWindowAndAskForTheirCost) {
    role(50, 0, 1, 1000);
    item(kGift);
    struct Case {
        const char* what;
        Value begin, end;
        int64_t createTime, age;
        size_t uses;
        bool dialog;
        bool refused;
    };
    // In the rows timed from the creation, a createTime of 50 with an age of 100 ended 50 s ago,
    // while 1000 leaves 900 s. Only the row that has not begun is refused; a window that is over
    // lets the gift be used free of the question.
    const Case cases[] = {
        {"not begun", moment(now() + 3600), {}, 0, 10, 0, false, true},
        {"ended: used without the cost question", moment(now() - 7200), moment(now() - 60), 0, 10,
         1, false, false},
        {"window from the creation, passed", {}, {}, 50, 100, 1, false, false},
        {"window from the creation, open: the cost is asked", {}, {}, 1000, 100, 0, true, false},
        {"open without an end: the cost is asked", moment(now() - 60), {}, 0, 10, 0, true, false},
    };
    for (const Case& c : cases) {
        giftRow(c.begin, c.end, c.createTime, 10);
        common::CommonAlert::clearLast();
        const auto [uses, dialog] = useDefault(gift(c.age));
        EXPECT_EQ(uses, c.uses) << c.what;
        EXPECT_EQ(dialog, c.dialog) << c.what;
        // Compares the whole list: a refusal is exactly this one toast, and a second or different
        // toast does not count as one.
        EXPECT_EQ(toasts == std::vector<std::string>{"未在活动时间内"}, c.refused) << c.what;
    }
    EXPECT_NE(screenText().find("开启礼包"), std::string::npos);
    EXPECT_NE(screenText().find(">10<img"), std::string::npos) << "the amount before its icon";

    // A record built from a bid has no id: no time or cost checks.
    giftRow(moment(now() + 3600), {}, 0, 10);
    // The row now begins an hour ahead and would refuse a dated gift record, so the one request
    // shows that the window was skipped.
    Value plain = Value::table();
    plain.set("bid", kGift);
    plain.set("quantity", 1);
    EXPECT_EQ(useDefault(plain).first, 1u);
}

// A design cost of 0 is a price: the question asks for 0 and its "开启" opens the gift.
TEST_F(UseFlowTest, AGiftCostingNothingIsAskedAndOpens) {
    role(50, 0, 1, 0);
    item(kGift);
    giftRow(moment(now() - 60), {}, 0, 10);
    // giftRow leaves out a gold cost of 0, so the row is built with 10 and then overwritten in the
    // table. Lists count from 1, so this is the first cost entry.
    base::Config::get("ItemGift")[kGift]["cost"][1].set("gold", 0);
    common::CommonAlert::clearLast();
    const auto [uses, dialog] = useDefault(gift(10));
    EXPECT_EQ(uses, 0u);
    ASSERT_TRUE(dialog) << screenText();
    EXPECT_NE(screenText().find(">0<img"), std::string::npos) << screenText();
    const engine::Node* open = nullptr;
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (!n.isVisible()) return;
        // The text belongs to a label, and the tap goes to the node holding it. Hidden branches
        // are skipped; of several matches the last one walked wins.
        if (textOf(&n) == "开启" && n.getParent()) open = n.getParent();
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    walk(*services::ViewManager::getInstance().getMainScene());
    ASSERT_NE(open, nullptr);
    tap(*open);
    // Counts from the start of the test. The use itself sent nothing, so this one request comes
    // from the tap.
    EXPECT_EQ(sent(10505), 1u) << "opened at 0";
}

TEST_F(UseFlowTest, SpecialItemsAndBatchStacks) {
    role(30);
    item(25920);
    calls.clear();
    EXPECT_EQ(useDefault(bagItem(1, 25920, 1)).first, 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"SkillCtrl.openPanel(2)"}));
    // With level 30 above and 35 here the two uses lie on either side of the limit. The request
    // goes out both times; only the link call differs.
    role(35);
    calls.clear();
    EXPECT_EQ(useDefault(bagItem(1, 25920, 1)).first, 1u);
    EXPECT_TRUE(calls.empty()) << "above level 34 the skill window stays shut";

    for (const int64_t bid : {38000, 38005, 38010, 38015, 38020}) {
        item(bid);
        calls.clear();
        closes = 0;
        // These bids send no use request: the link is called instead and the tips close once.
        EXPECT_EQ(useDefault(bagItem(2, bid, 1)).first, 0u) << bid;
        EXPECT_EQ(calls, (std::vector<std::string>{"MissionCtrl.gotoKillDemon()"})) << bid;
        EXPECT_EQ(closes, 1) << bid;
    }

    item(30100, "", {3});
    closes = 0;
    EXPECT_EQ(useDefault(bagItem(3, 30100, 1)), (std::pair<size_t, bool>{1, false}))
        << "a batch item alone is used at once";
    EXPECT_EQ(useDefault(bagItem(3, 30100, 2)), (std::pair<size_t, bool>{0, true}))
        << "a stack opens the count dialog";
    // The count runs over both calls, so only one of the two closed the tips.
    EXPECT_EQ(closes, 1);
}

TEST_F(UseFlowTest, UseAndSaleRequestsCarryTheirFields) {
    role(50);
    item(30200);
    Value partner = Value::table();
    partner.set("id", 77);
    // The flag false sends type 1 with the partner's id, 77. The next call passes the same partner
    // with true, and the request must then carry type 0 and bid 0. Each asks for one item although
    // the stack holds 3.
    GoodsUse::useGoodsNext(bagItem(12, 30200, 3), false, partner, host());
    GoodsUse::useGoodsNext(bagItem(12, 30200, 3), true, partner, host());
    GoodsUse::requestSellGoods(bagItem(12, 30200, 3), true, Value::table(), host());
    play(R"([{"expect": 10505, "fields": {"code": 1, "item_id": 12, "use_num": 1, "type": 1,
                                          "bid": 77}},
             {"expect": 10505, "fields": {"item_id": 12, "type": 0, "bid": 0}},
             {"expect": 10504, "fields": {"code": 1, "items_id": [{"item_id": 12,
                                          "item_bid": 30200, "item_count": 1}]}}])");
}

TEST_F(UseFlowTest, TheButtonsStayLockedForAMomentAfterARequest) {
    role(50);
    item(30200);
    auto button =
        common::CustomButton::New(services::ViewManager::getInstance().getLayerByName("msg"), "");
    game::GoodsUseHost h = host();
    // Captured by reference, so the host hands out whatever the variable holds when asked; setting
    // it to null below plays tips that have closed.
    h.useButton = [&button] { return button; };
    GoodsUse::useGoodsNext(bagItem(12, 30200, 3), true, Value::table(), h);
    EXPECT_FALSE(button->getButton()->isTouchEnabled());
    step(0.1);
    EXPECT_FALSE(button->getButton()->isTouchEnabled());
    // Together with the step before, 0.25 s have passed: the lock holds at 0.1 s and is over by
    // now.
    step(0.15);
    EXPECT_TRUE(button->getButton()->isTouchEnabled());
    // Once the lock is over the next use goes, the first one unanswered.
    GoodsUse::useGoodsNext(bagItem(12, 30200, 3), true, Value::table(), h);
    EXPECT_EQ(sent(10505), 2u);
    // Lets the second request's lock run out, so that the third use is not stopped by it.
    step(0.3);

    // Tips that closed meanwhile: the button is no longer theirs and stays as it is.
    GoodsUse::useGoodsNext(bagItem(12, 30200, 3), true, Value::table(), h);
    // Keeps the widget alive for the last check once the host no longer gives it out.
    auto old = button;
    button = nullptr;
    step(0.3);
    EXPECT_FALSE(old->getButton()->isTouchEnabled());
}

}  // namespace
