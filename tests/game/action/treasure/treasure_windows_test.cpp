/*
 * Plays scripted server traffic to the treasure windows and checks what they draw, toast and send
 * back. JSON given to `play` expects a request, sends a message or lets time pass, and the
 * assertions then read nodes, toasts and the recorded fields of sent messages. Orders enter
 * through a 16630 list and are looked up by type, order and version, so that list has to be played
 * before a window is opened on an order. All but the first test, which checks plain share
 * arithmetic, use one fixture with a logged-in role. Free helpers between the tests search a
 * dumped node tree for pictures and texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_num_bar.h"
#include "common/common_tips_manager.h"
#include "common/custom_combox.h"
#include "common/floating_tips.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/action_shop_windows.h"
#include "game/action/action_treasure_events.h"
#include "game/action/action_treasure_vo.h"
#include "game/action/treasure/action_treasure_buy_alert.h"
#include "game/action/treasure/action_treasure_buy_number.h"
#include "game/action/treasure/action_treasure_buy_panel.h"
#include "game/action/treasure/action_treasure_buy_record.h"
#include "game/action/treasure/action_treasure_buy_view.h"
#include "game/action/treasure/action_treasure_panel.h"
#include "game/action/treasure/action_treasure_record_item.h"
#include "game/action/treasure/action_treasure_record_view.h"
#include "game/action/treasure/action_treasure_rule_tips.h"
#include "game/action/treasure/action_treasure_view.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
namespace TT = game::ActionConstants::TreasureType;
namespace M = game::treasure_maths;

TEST(CrowdTreasureMaths, SharesAreGuardedAtRestAboveTotalAndAtZero) {
    // Despite its name, `rest` counts the shares already sold: 30 of 100 gives a progress of 30
    // percent and 70 remaining. `maxShares` is what one purchase may still take, in whole steps of
    // the grade.
    struct Case {
        int64_t rest, total, grade;
        int64_t progress, remaining, numbers, maxShares;
        bool soldOut;
    };
    // With 5 of 100 sold, 95 are open, but steps of 10 bring the largest purchase down to 90. With
    // 99 sold one share is open, which is no full step: the purchase limit is 0 although the order
    // is not sold out. In the last row 3,000,000,000 is beyond a signed 32-bit integer, so the
    // counts must stay 64 bits wide throughout.
    const Case cases[] = {
        {30, 100, 10, 30, 70, 10, 70, false},
        {5, 100, 10, 5, 95, 10, 90, false},
        {120, 100, 10, 100, 0, 10, 0, true},  // more sold than the total
        {0, 0, 10, 0, 0, 0, 0, true},         // no total
        {0, 100, 0, 0, 100, 0, 0, false},     // no grade
        {99, 100, 10, 99, 1, 10, 0, false},   // less than one step open
        {int64_t{3'000'000'000}, int64_t{4'000'000'000}, 1, 75, int64_t{1'000'000'000},
         int64_t{4'000'000'000}, int64_t{1'000'000'000}, false},  // counts past 32 bits
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since every row runs through the same five checks.
        SCOPED_TRACE(std::to_string(c.rest) + "/" + std::to_string(c.total));
        EXPECT_EQ(M::progress(c.rest, c.total), c.progress);
        EXPECT_EQ(M::remaining(c.rest, c.total), c.remaining);
        EXPECT_EQ(M::numberCount(c.total, c.grade), c.numbers);
        EXPECT_EQ(M::maxShares(c.rest, c.total, c.grade), c.maxShares);
        EXPECT_EQ(M::soldOut(c.rest, c.total), c.soldOut);
    }
    // The divisor is the total over the grade: 1000 / 10 prints without decimals, 1005 / 10 keeps
    // its half, and a grade of 0 gives "0" instead of dividing.
    EXPECT_EQ(game::ActionTreasureRuleTips::divisorText(1000, 10), "100");
    EXPECT_EQ(game::ActionTreasureRuleTips::divisorText(1005, 10), "100.5");
    EXPECT_EQ(game::ActionTreasureRuleTips::divisorText(1000, 0), "0");
}

// Fixture for the window tests: a role of level 50 with 100000 gold, and shortcuts to the buy
// panel and to the one order that `zonePage` sends.
class TreasureWindowsTest : public ActionTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first, because the role is delivered through its `net`.
        ActionTest::SetUp();
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        role.set("gold", Value(100000));
        net.deliver(10301, role);
        // The gold is also written to the role record itself, so the balance read from there is
        // 100000 when a test begins.
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(100000));
    }
    game::ActionTreasureBuyPanel& buyPanel() { return ctrl().shopWindows().getTreasureBuyPanel(); }
    // The page is dereferenced, so the panel must already be open with its DuoBao page built. A
    // page of another type makes the reference cast throw std::bad_cast, which fails the test.
    game::ActionTreasureBuyView& buyView() {
        return dynamic_cast<game::ActionTreasureBuyView&>(*buyPanel().getPage(TT::DuoBao));
    }
    // Grade 10, period 3 of order 12 with `rest` of `total` sold, on page 10.
    void zonePage(int64_t rest, int64_t total) {
        // Only the two counts vary; type 10, order 12 and version 3 are fixed, because `order()`
        // looks up exactly that key.
        play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "end_time": 0,
                  "remain_sec": 100, "list": [{"type": 10, "order_bid": 12, "version": 3,
                  "tag": 0, "rest": )" +
             std::to_string(rest) + R"(, "total": )" + std::to_string(total) +
             R"(, "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1}]}}])");
    }
    // Finds the record that `zonePage` sent, so call that first. The result shares ownership: a
    // test that keeps it still has the record after a later list has left it out.
    game::ActionTreasureVoPtr order() { return data().getTreasureVoByKey(10, 12, 3); }
};

TEST_F(TreasureWindowsTest, TheRuleTipsStayOnATouchOnTheBoxAndCloseOnOneOutsideOrInTenSeconds) {
    auto& tips = common::CommonTipsManager::getInstance();
    const Value rule = Value::table();
    rule.set("tot_time", Value(123456));
    rule.set("rand_num", Value(7));
    rule.set("total", Value(100));
    rule.set("type", Value(10));
    // The test keeps its own pointer to the box, so it can still look at the nodes after the box
    // has closed.
    auto box = std::dynamic_pointer_cast<game::ActionTreasureRuleTips>(
        tips.showActionTreasureRuleTips(rule, {400, 400}));
    ASSERT_TRUE(box);
    const engine::Size size = box->getContentSize();
    ASSERT_GT(size.height, 0);
    // The middle of the box is given in the box's own coordinates and turned into world
    // coordinates, which the tap takes.
    engine::EventDispatcher::getInstance().tap(
        box->root_wnd->convertToWorldSpace({size.width / 2, size.height / 2}));
    // A step of zero lets the tap take effect without using up any of the ten seconds.
    step(0);
    // A parent on `bg_root` is the sign that the box is still on screen; closing takes it out of
    // its parent.
    EXPECT_NE(box->bg_root->getParent(), nullptr) << "a touch on the box keeps it";
    engine::EventDispatcher::getInstance().tap({5, 5});
    step(0);
    EXPECT_EQ(box->bg_root->getParent(), nullptr);

    // A second box is opened for the timer, as the first one was closed by the touch outside.
    box = std::dynamic_pointer_cast<game::ActionTreasureRuleTips>(
        tips.showActionTreasureRuleTips(rule, {400, 400}));
    ASSERT_TRUE(box);
    // The two steps straddle the limit: at 9.9 seconds the box still stands, at 10.1 it is gone.
    step(9.9);
    EXPECT_NE(box->bg_root->getParent(), nullptr);
    step(0.2);
    EXPECT_EQ(box->bg_root->getParent(), nullptr);
}

TEST_F(TreasureWindowsTest, TheBuyPageStepsByGradeAndQuickAddsFromNothing) {
    zonePage(5, 100);
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao),
                                Value::object(order()));
    // Opening the page asks the server for this very period, named by all three parts of its key.
    play(R"([{"expect": 16634, "fields": {"type": 10, "order_bid": 12, "version": 3}}])");
    auto& view = buyView();
    // The number starts at one step of the grade. With 5 of 100 sold, 95 are open, so the bar's
    // upper limit is 90, the last whole step.
    EXPECT_EQ(view.num_bar->getNum(), 10);
    EXPECT_EQ(*view.num_bar->max_suffix_num(), 90);
    // The first quick button stands for 5 steps of 10. Pressed on the untouched starting value it
    // gives 50 and not 60, because the initial 10 is not counted as a choice.
    view.clickDoubleFunc(view.wubeiQu);
    EXPECT_EQ(view.num_bar->getNum(), 50);
    // The second button stands for 10 steps, or 100 shares, which would pass the limit, so the
    // number stops at 90.
    view.clickDoubleFunc(view.shibeiQu);
    EXPECT_EQ(view.num_bar->getNum(), 90);
    // The bar takes 25 as it is; the check for whole steps sits in `buy`, which answers with a
    // toast asking for a multiple of 10.
    view.num_bar->setNum(25);
    view.buy();
    EXPECT_EQ(lastToast(), "购买人次需是10的倍数");
    struct Case {
        int64_t grade, first, second;
    };
    // The pairs are numbers of steps, not shares: grade 10 with 5 and 10 means 50 and 100 shares,
    // while grade 50 with 2 and 4 means 100 and 200.
    for (const Case& c : {Case{1, 10, 50}, Case{50, 2, 4}, Case{10, 5, 10}, Case{100, 5, 10}})
        EXPECT_EQ(game::ActionTreasureBuyView::multiplesOf(c.grade),
                  std::make_pair(c.first, c.second));
}

TEST_F(TreasureWindowsTest, APurchaseWithACouponSendsTheCouponOnce) {
    // The pictures are on disk before the dialog is built. The 20 by 30 size of the arrow matters,
    // since half its width enters the position checked further down.
    testing_support::writePng(writableDir() / "resource" / "bg" / "cell_select2.png");
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_bg1.png", 8, 8);
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_btn1.png", 20, 30);
    // The backpack receives one coupon before the dialog is shown, as the dialog's choices are
    // made from what the role holds.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 25994,
               "quantity": 1, "pos": 1}]}}])");
    zonePage(0, 1000);
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao),
                                Value::object(order()));
    drain();
    auto alert = game::ActionTreasureBuyAlert::show(&ctrl(), order(), 100);
    ASSERT_EQ(alert->entries.size(), 2u);  // none, and the one coupon held
    // The coupon list opens 2 below the box, its chosen row under the highlight bar.
    ASSERT_TRUE(alert->combox && alert->combox->combox_layout);
    const auto& coupons = *alert->combox->combox_layout;
    // The list's height is taken off so that its top edge, not its bottom, ends up 2 under the
    // box, whatever the number of rows.
    EXPECT_DOUBLE_EQ(coupons.getPositionY(), -coupons.getContentSize().height - 2);
    ASSERT_NE(alert->combox->getSelectBar(), nullptr);
    // The 260-wide box is centred in the dialog.
    const engine::Rect box = alert->combox->getRoot()->getBoundingBox();
    EXPECT_DOUBLE_EQ(box.getMidX(), game::ActionTreasureBuyAlert::WIDTH / 2);
    // A framed box with its arrow at the right end, drawn 10 in.
    ASSERT_NE(alert->combox->getBox(), nullptr) << "the box has its frame";
    EXPECT_EQ(alert->combox->getBox()->getContentSize(), (engine::Size{260, 40}));
    const engine::Scale9Sprite* arrow = alert->combox->getArrow();
    ASSERT_NE(arrow, nullptr) << "the box has its arrow";
    EXPECT_NE(arrow->describe().find("combox_btn1"), std::string::npos) << arrow->describe();
    // The arrow is placed by its centre: 260 less the inset of 10 and less half of its width of 20
    // gives 240. Its height of 20 is the middle of the 40-high box.
    EXPECT_DOUBLE_EQ(arrow->getPositionX(), 260 - 10 - 10);
    EXPECT_DOUBLE_EQ(arrow->getPositionY(), 20);
    // Choices count from 1, and the first is to use no coupon, so 2 picks the coupon held.
    alert->changeComboxIndex(2);
    // 100 shares stay below the least spending the coupon asks for. The refusal names that
    // condition and leaves the dialog open, so the player can still choose otherwise.
    alert->confirm();
    EXPECT_NE(lastToast().find("至少花费"), std::string::npos);
    EXPECT_TRUE(alert->isOpen());
    alert->close();
    // 200 shares meet the condition, and the coupon then takes 50 off.
    alert = game::ActionTreasureBuyAlert::show(&ctrl(), order(), 200);
    alert->changeComboxIndex(2);
    EXPECT_EQ(alert->getDiscountNum(), 50);
    alert->confirm();
    // A second confirm straight after the first, as a double tap would give, must not send another
    // purchase; the count of sent messages below proves it.
    alert->confirm();
    // The coupon travels inside the purchase, as its item and a count of 1.
    play(R"([{"expect": 16632, "fields": {"order_bid": 12, "version": 3, "type": 10,
               "buy_cnt": 200, "item_bid": 25994, "item_cnt": 1}}])");
    EXPECT_EQ(sentField(16632, "buy_cnt").size(), 1u);
    // No answer to the purchase has been played, so the dialog closes on sending and does not wait
    // for the reply.
    EXPECT_FALSE(alert->isOpen());
}

// A grade list may hold two periods of one order: the confirmation buys the period it shows.
TEST_F(TreasureWindowsTest, TheConfirmationBuysThePeriodItShows) {
    // Both records share type 10 and order 12. Version 3 comes first and is full, version 4 is
    // open, so a lookup that left out the version could land on the sold-out one.
    play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "end_time": 0,
              "remain_sec": 100, "list": [
              {"type": 10, "order_bid": 12, "version": 3, "tag": 0, "rest": 100, "total": 100,
               "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1},
              {"type": 10, "order_bid": 12, "version": 4, "tag": 0, "rest": 0, "total": 100,
               "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1}]}}])");
    const game::ActionTreasureVoPtr shown = data().getTreasureVoByKey(10, 12, 4);
    ASSERT_EQ(shown->num("version"), 4);
    auto alert = game::ActionTreasureBuyAlert::show(&ctrl(), shown, 10);
    alert->confirm();
    play(R"([{"expect": 16632, "fields": {"order_bid": 12, "version": 4, "type": 10,
               "buy_cnt": 10}}])");
    // The whole list of sent versions is compared, so a second purchase would fail here just as a
    // wrong period would.
    EXPECT_EQ(sentField(16632, "version"), std::vector<int64_t>{4});
}

// A purchase waits for its own order and period only: another order's, or a newer period's, goes
// while it waits; its own again is refused and says why, and goes once its answer came.
TEST_F(TreasureWindowsTest, APurchaseWaitsOnlyForItsOwnOrderAndPeriod) {
    // The three records differ from each other in order or in version, and all have every share
    // open, so a refusal here can come only from a purchase that still waits.
    play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "end_time": 0,
              "remain_sec": 100, "list": [
              {"type": 10, "order_bid": 12, "version": 3, "tag": 0, "rest": 0, "total": 100,
               "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1},
              {"type": 10, "order_bid": 13, "version": 3, "tag": 0, "rest": 0, "total": 100,
               "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1},
              {"type": 10, "order_bid": 12, "version": 4, "tag": 0, "rest": 0, "total": 100,
               "item_list": [{"item_bid": 1, "item_cnt": 100}], "shelf": 1}]}}])");
    // One complete purchase of ten shares. The dialog is closed by hand at the end because a
    // refused confirm would leave it standing for the next call.
    const auto buy = [&](int64_t bid, int64_t version) {
        auto alert = game::ActionTreasureBuyAlert::show(
            &ctrl(), data().getTreasureVoByKey(10, bid, version), 10);
        alert->confirm();
        drain();
        alert->close();
    };
    // Counts the "please wait" toasts over the whole test so far, so the expected value grows: 0
    // after three different purchases, 1 after the repeated one.
    const auto refusals = [&] {
        const auto all = toasts();
        return std::count(all.begin(), all.end(), "请求处理中，请稍候");
    };
    buy(12, 3);
    buy(13, 3);
    buy(12, 4);
    EXPECT_EQ(refusals(), 0);
    // The first purchase has had no answer yet. Its repeat adds nothing to the sent list, which
    // stays at three entries, and raises the one refusal.
    buy(12, 3);
    EXPECT_EQ(sentField(16632, "order_bid"), (std::vector<int64_t>{12, 13, 12}))
        << "the first order's purchase still waits";
    EXPECT_EQ(sentField(16632, "version"), (std::vector<int64_t>{3, 3, 4}));
    EXPECT_EQ(refusals(), 1);
    // The answer names type, order and version, and with it the wait for exactly that period ends;
    // the same purchase then goes out as the fourth.
    play(R"([{"send": 16632, "fields": {"code": 1, "msg": "", "type": 10, "order_bid": 12,
               "version": 3, "buy_cnt": 10}}])");
    buy(12, 3);
    EXPECT_EQ(sentField(16632, "order_bid"), (std::vector<int64_t>{12, 13, 12, 12}));
}

TEST_F(TreasureWindowsTest, AnOrderDroppedByARefreshStaysWholeForTheWindowHoldingIt) {
    zonePage(0, 100);
    // The pointer is taken before the refresh, since the period can no longer be looked up once
    // the list has come without it.
    const game::ActionTreasureVoPtr held = order();
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::DuoBao), Value::object(held));
    // The page is asked again and the period is gone from it.
    play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "list": []}}])");
    // A refresh may drop the record from the data but must not clear its fields, because an open
    // window still reads them.
    EXPECT_EQ(held->num("order_bid"), 12);
    // The page goes on holding the same record and is not switched to another or to none.
    EXPECT_EQ(buyView().treasureVo, held);
    // An emptied record buys nothing.
    auto empty = game::ActionTreasureVo::New();
    // A new record has no order and no prize filled in, so the page has nothing to show and
    // nothing to buy.
    buyView().updateTreasureVo(empty);
    const auto prize = buyView().getRoot()->getChildByName("prize");
    ASSERT_TRUE(prize);
    EXPECT_FALSE(prize->isVisible()) << "no prize, no empty frame";
    buyView().num_bar->setNum(10);
    buyView().buy();
    // The dialog is opened directly and not through the page, so that its own confirm is tested
    // with the empty record as well.
    auto alert = game::ActionTreasureBuyAlert::show(&ctrl(), empty, 10);
    alert->confirm();
    drain();
    EXPECT_TRUE(sentField(16632, "order_bid").empty());
}

TEST_F(TreasureWindowsTest, NumbersComeFiftyAtATimeAndBuyersNamesStayText) {
    zonePage(0, 1000);
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::MyNumber),
                                Value::object(order()));
    play(R"([{"expect": 16637}])");
    std::string numbers;
    // Builds the numbers 10001 to 10120, enough for two full batches of fifty and a rest.
    for (int i = 1; i <= 120; ++i)
        numbers +=
            (i > 1 ? "," : "") + std::string(R"({"number": )") + std::to_string(10000 + i) + "}";
    play(R"([{"send": 16637, "fields": {"order_bid": 12, "version": 3, "buy_cnt": 120,
               "status": 1, "num_list": [)" +
         numbers + "]}}]");
    auto& page = dynamic_cast<game::ActionTreasureBuyNumber&>(*buyPanel().getPage(TT::MyNumber));
    // The 120 numbers are followed by a closing entry of dots, which makes 121 texts in all.
    EXPECT_EQ(page.record_server.size(), 121u);
    EXPECT_EQ(page.record_server.back(), "......");
    EXPECT_EQ(page.txt_list.size(), 50u);
    // The first fifty were made when the answer came. The calls bring 100, then 121 with the dots
    // included, and the third finds nothing left to add.
    page.createTxtOnePageItem();
    page.createTxtOnePageItem();
    page.createTxtOnePageItem();
    EXPECT_EQ(page.txt_list.size(), 121u);

    // The same panel is now opened on the buyers' page: with no second argument the first one
    // decides the page.
    ctrl().openTreasureBuyPanel(Value(TT::TreasureRecord), Value(), Value::object(order()));
    std::string purchases = R"({"role_name": "<img src='x'/>", "srv_id": "", "buy_cnt": 10,
                                "time": 0})";
    // Together with the first purchase this makes 13, one more than a page of twelve lines, so the
    // second page holds a single line.
    for (int i = 2; i <= 13; ++i)
        purchases += R"(, {"role_name": "乙", "srv_id": "", "buy_cnt": 1, "time": 0})";
    play(R"([{"expect": 16633, "fields": {"order_bid": 12, "version": 3}},
             {"send": 16633, "fields": {"list": [)" +
         purchases + "]}}]");
    auto& buyers =
        dynamic_cast<game::ActionTreasureBuyRecord&>(*buyPanel().getPage(TT::TreasureRecord));
    // A reference to the page's own labels, so the later sizes include lines added after this
    // point. The labels are keyed from 1.
    const auto& lines = buyers.txt_lines.labels();
    ASSERT_EQ(lines.size(), 12u) << "twelve lines a page";
    EXPECT_EQ(game::ActionTreasureBuyRecord::lineText(buyers.record_server[1]).find("<img"),
              std::string::npos);
    EXPECT_GT(lines.at(1)->getPositionY(), lines.at(2)->getPositionY()) << "stacked downwards";
    EXPECT_GE(buyers.scroll->getInnerContainerSize().height,
              buyers.scroll->getContentSize().height);
    buyers.createTxtOnePageItem();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_GT(lines.at(12)->getPositionY(), lines.at(13)->getPositionY());
    buyers.createTxtOnePageItem();
    EXPECT_EQ(lines.size(), 13u) << "no page past the list";
}

TEST_F(TreasureWindowsTest, OrderPagesComeInBatchesOfNineAndReuseTheirCells) {
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}}])");
    std::string list;
    for (int i = 1; i <= 20; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"type": 10, "order_bid": )") +
                std::to_string(i) + R"(, "version": 1, "tag": 0, "rest": 30, "total": 100,
                 "item_list": [{"item_bid": 1, "item_cnt": 1}], "shelf": 1})";
    play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "end_time": 0,
               "remain_sec": 100, "list": [)" +
         list + "]}}]");
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    auto page = panel.getOrderPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->item_list.size(), 9u);
    // The twenty orders arrive in batches: nine at once, eighteen after this call, and the last
    // two after the next.
    page->createOnePageItem();
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.size(), 20u);
    // The same list again must leave twenty cells. Nine would mean that the page fell back to its
    // first batch, more than twenty that it built new cells beside the old.
    play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "list": [)" + list + "]}}]");
    EXPECT_EQ(page->item_list.size(), 20u) << "a redraw reuses the cells";
    EXPECT_EQ(panel.getTabName(), TT::TenGold);
    EXPECT_EQ(ctrl().getTreasureTabName(), std::optional<std::string>(TT::TenGold));
}

TEST_F(TreasureWindowsTest, OwnOrdersShowTheirStateAndAskUntilTheDrawIsReported) {
    // Times are taken from the test's network clock, as the windows compare an order's opening
    // time with the server's time and not with the machine's.
    const int64_t now = static_cast<int64_t>(net.getTime());
    ctrl().openTreasurePanel();
    // The first order is full and its opening time passed five seconds ago, yet its status is
    // still 0: its draw is due but not reported. The second is closed with only 40 of 100 sold.
    play(R"([{"expect": 16635},
             {"send": 16635, "fields": {"order_list": [
               {"type": 10, "order_bid": 1, "version": 1, "rest": 100, "total": 100,
                "order_status": 0, "open_time": )" +
         std::to_string(now - 5) + R"(, "item_list": [{"item_bid": 1, "item_cnt": 1}]},
               {"type": 10, "order_bid": 2, "version": 1, "rest": 40, "total": 100,
                "order_status": 1, "item_list": [{"item_bid": 1, "item_cnt": 1}]}]}}])");
    auto page = ctrl().shopWindows().getTreasurePanel().getRecordPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->item_list.size(), 2u);
    // A full order without a reported draw shows as SoldOut; a closed one that was never filled
    // shows as Expired.
    EXPECT_EQ(page->item_list[1]->btn_state, game::ActionTreasureRecordItem::SoldOut);
    EXPECT_EQ(page->item_list[2]->btn_state, game::ActionTreasureRecordItem::Expired);
    // There is one record in each group, so both section titles are needed.
    EXPECT_TRUE(page->running_title->isVisible());
    EXPECT_TRUE(page->closed_title->isVisible());
    // A little more than a second passes, enough for one question about the due draw but not for
    // two.
    play(R"([{"wait": 1.1}])");
    drain();
    EXPECT_EQ(sentField(16636, "order_bid").size(), 1u);
    // Still running: the cell redraws and asks again a second later.
    play(R"([{"send": 16636, "fields": {"type": 10, "order_bid": 1, "version": 1, "rest": 100,
               "total": 100, "order_status": 0}}, {"wait": 1.1}])");
    drain();
    EXPECT_EQ(sentField(16636, "order_bid").size(), 2u);
    // Status 1 with a winner's name is the report of the draw. The two seconds after it leave room
    // for further questions, so an unchanged count shows that the asking has stopped.
    play(R"([{"send": 16636, "fields": {"type": 10, "order_bid": 1, "version": 1, "rest": 100,
               "total": 100, "order_status": 1, "role_name": "赢家", "srv_id": ""}},
             {"wait": 2.0}])");
    drain();
    EXPECT_EQ(page->item_list[1]->btn_state, game::ActionTreasureRecordItem::Winner);
    EXPECT_EQ(sentField(16636, "order_bid").size(), 2u) << "asked no more once reported";
}

TEST_F(TreasureWindowsTest, TheTabBarSwitchesPagesAndAShownTabAsksAgain) {
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}}])");
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    const auto bar = panel.getTabBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->getBtnTabel().size(), 5u);
    EXPECT_EQ(bar->getBtnByIndex(2)->getLabel()->getString(), "10元宝区");
    // Tabs count from 1: the front page is 1, the ten-gold zone opened here is 2, and the own
    // orders are 4.
    EXPECT_EQ(bar->getSelectIndex(), std::optional<int>(2));
    // Choosing a tab in the bar has to switch the page and send that page's request, just as
    // opening the panel on it does.
    bar->setSelectByIndex(4);
    play(R"([{"expect": 16635}])");
    EXPECT_EQ(panel.getTabName(), TT::Record);
    // Opening on the tab already shown asks its page again.
    ctrl().openTreasurePanel(Value(TT::Record));
    play(R"([{"expect": 16635}])");
    bar->setSelectByIndex(1);
    // The front page needs two answers, its own 16631 and the order list for page 0, whereas a
    // zone asks only for the list of its grade.
    play(R"([{"expect": 16631}, {"expect": 16630, "fields": {"page": 0}}])");
    EXPECT_EQ(ctrl().getTreasureTabName(), std::optional<std::string>(TT::FirstPage));
    // `panel` is a reference that is read again after the close, so closing has to give up the tab
    // bar while the panel object itself stays.
    panel.close();
    play(R"([{"wait": 0.1}])");
    drain();
    EXPECT_FALSE(panel.getTabBar());
    EXPECT_EQ(panel.getTabName(), "");
}

// The shipped grades give five 111-high tabs 5 apart: the column rises so that its last tab
// stands on the content area's bottom, on screen, every tab taking its tap.
TEST_F(TreasureWindowsTest, TheTabColumnStandsOnScreenBesideTheFrame) {
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}}])");
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    const auto bar = panel.getTabBar();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->getBtnTabel().size(), 5u);
    const auto area = panel.getPanelContainer();
    ASSERT_TRUE(area);
    const auto column = action_testing::named(area, "tabs");
    ASSERT_NE(column, nullptr);
    const engine::Rect screen{0, 0, 1280, 720};
    // Boxes are compared in screen coordinates, because column, tabs and content area stand under
    // different parents.
    const engine::Rect box = testing_support::screenBox(*column);
    // Five tabs of 111 and four gaps of 5 make 555 + 20 = 575.
    EXPECT_EQ(box.size, (engine::Size{62, 575}));
    EXPECT_TRUE(testing_support::inside(box, screen));
    // Half a unit is allowed for rounding when positions are turned into screen coordinates.
    EXPECT_GE(box.getMinY(), testing_support::screenBox(*area).getMinY() - 0.5);
    const auto& tabs = bar->getBtnTabel();
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*tabs[i]->getRoot()), box));
    }
    // The last tab is the lowest and would be the first to leave the screen, so its tap is the one
    // tried.
    const engine::Rect last = testing_support::screenBox(*tabs.back()->getRoot());
    engine::EventDispatcher::getInstance().tap({last.getMidX(), last.getMidY()});
    EXPECT_EQ(bar->getSelectIndex(), std::optional<int>(5));
}

// The lines of a node's tree that hold `part`.
std::string treeLinesWith(const engine::NodePtr& root, const std::string& part) {
    // Works on the text dump of the tree, one line at a time, and gives an empty string when no
    // line matches. The match is a plain substring, so callers put quotes around a name to avoid
    // hitting longer ones.
    std::string out;
    std::istringstream lines(engine::dumpScreenTree(*root));
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos) out += line + "\n";
    return out;
}

// A bar of the orders: its background stretched to the bar, the fill's picture over the share
// sold, and the bar inside its row or cell.
void expectOrderBar(const engine::NodePtr& holder, engine::Size size, double share) {
    SCOPED_TRACE(holder->getName());
    const auto bar = action_testing::named(holder, "progress");
    // A failed ASSERT ends only this helper; the calling test goes on with its next check.
    ASSERT_NE(bar, nullptr);
    const auto bg = action_testing::named(bar, "bar_bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getContentSize(), size);
    EXPECT_NE(treeLinesWith(bar, "bar_bg").find("resource/common/exp_bg.png scale9"),
              std::string::npos);
    const auto fill = action_testing::named(bar, "fill");
    ASSERT_NE(fill, nullptr);
    EXPECT_NE(treeLinesWith(bar, "\"fill\"").find("image=resource/common/exp_pro.png"),
              std::string::npos);
    // The fill's full width is 4 less than the bar's. A bar 196 wide at half sold has a fill of
    // 192 * 0.5 = 96.
    EXPECT_NEAR(fill->getContentSize().width, (size.width - 4) * share, 0.01);
    // This box is in the coordinates of the bar's parent, so comparing it with 0 and the holder's
    // width suits a bar placed directly in the holder.
    const engine::Rect box = bar->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0);
    EXPECT_LE(box.getMaxX(), holder->getContentSize().width);
}

// A section strip of the record lists: two "line7" ornaments about its text.
void expectTitleStrip(const engine::NodePtr& holder, const std::string& name,
                      const std::string& text) {
    SCOPED_TRACE(text);
    const auto strip = action_testing::named(holder, name);
    ASSERT_NE(strip, nullptr);
    // The picture's path appears on one line of the dump for each node that shows it, so two lines
    // mean one ornament on either side.
    EXPECT_EQ(action_testing::lineCount(treeLinesWith(strip, "resource/common/line7.png")), 2u);
    EXPECT_NE(treeLinesWith(strip, text), "");
}

TEST_F(TreasureWindowsTest, TheNumbersAndBuyersPagesTitleWithTheRecordListStrip) {
    action_testing::writePictures(writableDir(), {"common/line7"});
    zonePage(0, 1000);
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::MyNumber),
                                Value::object(order()));
    drain();
    // No numbers have been sent to the page, and no buyers to the next one: the strip has to stand
    // before any answer arrives.
    expectTitleStrip(buyPanel().getPage(TT::MyNumber)->getRoot(), "title_strip", "我的号码");
    ctrl().openTreasureBuyPanel(Value(TT::TreasureRecord), Value(), Value::object(order()));
    drain();
    expectTitleStrip(buyPanel().getPage(TT::TreasureRecord)->getRoot(), "title_strip", "夺宝记录");
}

// The right column's box is titled by a heading bar of the column's width, whose label each tab
// writes: the winners' title on the front page, the zone's rules title on a zone.
TEST_F(TreasureWindowsTest, TheRightColumnsBoxIsTitledByAHeadingBarWithEachTabsTitle) {
    action_testing::writePictures(writableDir(), {"bg/bg_jianbian9"});
    ctrl().openTreasurePanel(Value(TT::FirstPage));
    drain();
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    const auto page = panel.getOrderPage();
    ASSERT_TRUE(page);
    const auto bar = action_testing::named(page->root, "right_title_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), (engine::Size{268, 30}));
    EXPECT_NE(treeLinesWith(bar, "resource/bg/bg_jianbian9.png"), "");
    // Reads the label anew on each call, as every tab writes its own text. The bar itself is
    // looked up once, so it must remain the same node from tab to tab.
    const auto title = [&] {
        return action_testing::text(action_testing::named(bar, "right_title"));
    };
    EXPECT_EQ(title(), "一元传奇");
    const engine::Rect strip = bar->getBoundingBox();
    // With y growing upwards, the bar's lower edge must be at or above the upper edge of the list.
    EXPECT_GE(strip.getMinY(), page->award_scroll->getBoundingBox().getMaxY())
        << "the bar stands over the winners' list";
    const struct {
        int tab;
        const char* title;
    } zones[] = {{2, "十元宝专区规则说明"}, {3, "五十元宝专区规则说明"}, {1, "一元传奇"}};
    // The round ends on the front page again, to show that the winners' title comes back after a
    // zone has written its rules title.
    for (const auto& zone : zones) {
        action_testing::tapNode(panel.getTabBar()->getBtnByIndex(zone.tab)->getRoot());
        drain();
        EXPECT_EQ(title(), zone.title) << zone.tab;
    }
}

TEST_F(TreasureWindowsTest, OrderCellsShowTheirEventTagAndTheirBar) {
    action_testing::writePictures(writableDir(), {"common/exp_bg", "common/exp_pro",
                                                  "action/txt_cn_tag_19", "action/txt_cn_tag_18"});
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}},
             {"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "end_time": 0,
               "remain_sec": 100, "list": [
               {"type": 10, "order_bid": 2, "version": 1, "tag": 1, "rest": 30, "total": 100,
                "item_list": [{"item_bid": 1, "item_cnt": 1}], "shelf": 1},
               {"type": 10, "order_bid": 1, "version": 1, "tag": 2, "rest": 50, "total": 100,
                "item_list": [{"item_bid": 1, "item_cnt": 1}], "shelf": 1}]}}])");
    const auto page = ctrl().shopWindows().getTreasurePanel().getOrderPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->item_list.size(), 2u);
    // The list sends order 2 with tag 1 first and order 1 with tag 2 second, but the cells are
    // sorted. Cell 1 is therefore the order with 50 of 100 sold, and cell 2 the one with 30.
    const struct {
        int index;
        const char* tag;
        double share;
    } cases[] = {{1, "resource/action/txt_cn_tag_18.png", 0.5},  // the higher tag first
                 {2, "resource/action/txt_cn_tag_19.png", 0.3}};
    for (const auto& c : cases) {
        const engine::NodePtr cell = page->item_list.at(c.index)->root;
        EXPECT_NE(treeLinesWith(cell, "\"tag\"").find(c.tag), std::string::npos)
            << treeLinesWith(cell, "\"tag\"");
        // In a cell 196 wide the two fills come to 96 and 192 * 0.3 = 57.6.
        expectOrderBar(cell, {196, 18}, c.share);
    }
}

TEST_F(TreasureWindowsTest, OwnOrderRowsWearTheirStateButtonsUnderTheirSectionStrips) {
    action_testing::writePictures(
        writableDir(), {"common/line7", "btn/btn1", "btn/btn2", "common/exp_bg", "common/exp_pro"});
    // The draw lies ten minutes ahead, so the full order stays SoldOut while the test runs.
    const int64_t later = static_cast<int64_t>(net.getTime()) + 600;
    ctrl().openTreasurePanel();
    // Builds one record of the 16635 list; only the order, the sold count, the status and the
    // opening time differ between the rows.
    const auto record = [](int bid, int rest, int status, int64_t open) {
        return R"({"type": 10, "order_bid": )" + std::to_string(bid) +
               R"(, "version": 1, "rest": )" + std::to_string(rest) +
               R"(, "total": 100, "order_status": )" + std::to_string(status) +
               R"(, "open_time": )" + std::to_string(open) +
               R"(, "item_list": [{"item_bid": 1, "item_cnt": 1}]})";
    };
    play(R"([{"expect": 16635}, {"send": 16635, "fields": {"order_list": [)" + record(4, 40, 0, 0) +
         "," + record(3, 100, 0, later) + "," + record(2, 100, 1, 0) + "," + record(1, 40, 1, 0) +
         "]}}]");
    const auto page = ctrl().shopWindows().getTreasurePanel().getRecordPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->item_list.size(), 4u);
    using Item = game::ActionTreasureRecordItem;
    // The state follows from status and count: status 0 is Running at 40 of 100 and SoldOut at
    // 100, status 1 is Winner at 100 and Expired at 40. The first two wear one button picture, the
    // closed pair the other.
    const struct {
        Item::BtnState state;
        const char* image;
    } rows[] = {{Item::Running, "normal=resource/btn/btn1.png"},
                {Item::SoldOut, "normal=resource/btn/btn1.png"},
                {Item::Winner, "normal=resource/btn/btn2.png"},
                {Item::Expired, "normal=resource/btn/btn2.png"}};
    for (int i = 1; i <= 4; ++i) {
        const auto& cell = page->item_list.at(i);
        SCOPED_TRACE(i);
        // The cells are keyed from 1 while the table starts at 0. A wrong state ends the test
        // here, before a misleading complaint about the picture.
        ASSERT_EQ(cell->btn_state, rows[i - 1].state);
        const auto btn = action_testing::named(cell->root, "state_btn");
        ASSERT_NE(btn, nullptr);
        EXPECT_NE(treeLinesWith(btn, "Button").find(rows[i - 1].image), std::string::npos)
            << treeLinesWith(btn, "Button");
        EXPECT_EQ(btn->getContentSize(), (engine::Size{150, 56}));
    }
    // The first row has 40 of 100 sold, so its fill is 423 * 0.4 = 169.2 wide.
    expectOrderBar(page->item_list.at(1)->root, {427, 19}, 0.4);
    expectTitleStrip(page->running_title, "title_text", "进行中");
    expectTitleStrip(page->closed_title, "title_text", "已揭晓");
}

// The section strips stand whole on the record list, centred across it, their titles on them,
// each above the first record of its group, and every record row whole on the list too.
TEST_F(TreasureWindowsTest, OwnOrderStripsAndRowsStandWholeOnTheList) {
    action_testing::writePictures(writableDir(), {"common/line7", "common/title_bg"});
    ctrl().openTreasurePanel();
    std::string list;
    // Orders 1 to 3 are still running and 4 to 6 are closed, so cell 4 is the first of the second
    // group.
    for (int i = 1; i <= 6; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"type": 10, "order_bid": )") +
                std::to_string(i) + R"(, "version": 1, "rest": 40, "total": 100,
                 "order_status": )" +
                (i <= 3 ? "0" : "1") + R"(, "item_list": [{"item_bid": 1, "item_cnt": 1}]})";
    play(R"([{"expect": 16635}, {"send": 16635, "fields": {"order_list": [)" + list + "]}}]");
    const auto page = ctrl().shopWindows().getTreasurePanel().getRecordPage();
    ASSERT_TRUE(page);
    engine::ScrollView& scroll = *page->scroll;
    const engine::Rect view = testing_support::screenBox(scroll);
    // The inner container can be taller than the visible part. Strips and rows are held against
    // it, as a row scrolled out of view is still placed correctly.
    const engine::Rect content = testing_support::screenBox(*scroll.getInnerContainer());
    for (const auto& strip : {page->running_title, page->closed_title}) {
        SCOPED_TRACE(strip->getName());
        ASSERT_TRUE(strip->isVisible());
        const engine::Rect box = testing_support::screenBox(*strip);
        EXPECT_TRUE(testing_support::inside(box, content));
        EXPECT_NEAR(box.getMidX(), view.getMidX(), 0.5) << "centred across the list";
        const auto text = action_testing::named(strip, "title_text");
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*text), content));
    }
    const auto top = [](const engine::NodePtr& n) {
        return testing_support::screenBox(*n).getMaxY();
    };
    // The strip's lower edge lies above the top of the first row, so the two do not overlap.
    EXPECT_GT(testing_support::screenBox(*page->running_title).getMinY(),
              top(page->item_list.at(1)->root));
    EXPECT_GT(testing_support::screenBox(*page->closed_title).getMinY(),
              top(page->item_list.at(4)->root));
    // The second strip also has to clear the row before it, which puts it in a gap between rows 3
    // and 4.
    EXPECT_LT(testing_support::screenBox(*page->closed_title).getMaxY(),
              testing_support::screenBox(*page->item_list.at(3)->root).getMinY());
    for (const auto& [i, cell] : page->item_list) {
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*cell->root), content)) << i;
    }
}

// Before the own orders arrive, and with none, the page shows no section strip: none stands at
// the list's origin outside its content.
TEST_F(TreasureWindowsTest, OwnOrdersPageShowsNoSectionStripBeforeItsOrders) {
    action_testing::writePictures(writableDir(), {"common/line7", "common/title_bg"});
    ctrl().openTreasurePanel(Value(TT::Record));
    play(R"([{"expect": 16635}])");
    const auto page = ctrl().shopWindows().getTreasurePanel().getRecordPage();
    ASSERT_TRUE(page);
    const engine::Rect content = testing_support::screenBox(*page->scroll->getInnerContainer());
    // A hidden strip does not count, wherever it stands; only one that is visible and leaves the
    // content does.
    const auto shownOutside = [&content](const engine::NodePtr& strip) {
        return strip->isVisibleInTree() &&
               !testing_support::inside(testing_support::screenBox(*strip), content);
    };
    for (const auto& strip : {page->running_title, page->closed_title}) {
        SCOPED_TRACE(strip->getName());
        // Before the answer both strips must be switched off themselves, a stricter demand than
        // merely standing inside the content.
        EXPECT_FALSE(strip->isVisible());
        EXPECT_FALSE(shownOutside(strip));
    }
    play(R"([{"send": 16635, "fields": {"order_list": []}}])");
    // After an empty list the looser rule is enough: no strip may be seen outside the content.
    for (const auto& strip : {page->running_title, page->closed_title})
        EXPECT_FALSE(shownOutside(strip)) << strip->getName();
}

TEST_F(TreasureWindowsTest, TheDrawCountdownReadsAsMinutesSecondsAndHundredths) {
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}}])");
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    const auto count = action_testing::named(panel.getRootWnd(), "draw_countdown");
    ASSERT_NE(count, nullptr);
    // Left to right: the caption, then mm:ss:xx.
    std::vector<std::pair<double, std::string>> row;
    // Stays 0 until the caption is met, so the comparison with the caption relies on it coming
    // before the figures among the children.
    double captionEnd = 0;
    for (const auto& child : count->getChildren()) {
        const auto label = std::dynamic_pointer_cast<engine::Label>(child);
        if (!label) continue;
        if (label->getString() == "本期揭晓倒计时：") {
            captionEnd = label->getBoundingBox().getMaxX();
            continue;
        }
        row.emplace_back(label->getBoundingBox().getMinX(), label->getString());
        EXPECT_GE(label->getBoundingBox().getMinX(), captionEnd) << label->getString();
    }
    // The figures are separate labels whose order among the children need not be that on screen.
    // Pairs sort by their first member, here the left edge, which gives the reading order.
    std::sort(row.begin(), row.end());
    std::string shown;
    for (const auto& [x, text] : row)
        shown += text;
    // Two digits three times and two colons make eight characters, each a single byte, with the
    // colons at positions 2 and 5.
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[2], ':');
    EXPECT_EQ(shown[5], ':');
}

TEST_F(TreasureWindowsTest, TheRulesOpenAtTheirButtonBesideTheActivityCountdown) {
    action_testing::writePictures(writableDir(), {"common/tanhao2"});
    ctrl().openTreasurePanel(Value(TT::TenGold));
    play(R"([{"expect": 16630, "fields": {"page": 10}}])");
    auto& panel = ctrl().shopWindows().getTreasurePanel();
    const auto rule = action_testing::named(panel.getRootWnd(), "rule_btn");
    // The caption is found by its text. The cast gives null for nodes that are not labels, and
    // these are passed over.
    const auto caption = action_testing::findNode(panel.getRootWnd(), [](const engine::NodePtr& n) {
        const auto l = std::dynamic_pointer_cast<engine::Label>(n);
        return l && l->getString() == "活动剩余时间：";
    });
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(caption, nullptr);
    // Button and caption may have different parents, so their corners are compared in world
    // coordinates.
    const engine::Vec2 corner = rule->convertToWorldSpace({0, 0});
    const engine::Vec2 at = caption->convertToWorldSpace({0, 0});
    EXPECT_GT(corner.x, at.x) << "right of the countdown's caption";
    EXPECT_LT(std::abs(corner.y - at.y), 40) << "on its line";
    auto& tips = common::CommonTipsManager::getInstance();
    // Other tips may already be listed, so the tap is checked by the list growing by one, with the
    // new box at its end.
    const size_t before = tips.tipsList().size();
    const engine::Size size = rule->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        rule->convertToWorldSpace({size.width / 2, size.height / 2}));
    step(0);
    ASSERT_EQ(tips.tipsList().size(), before + 1);
    const auto& box = tips.tipsList().back();
    // The expected place comes from the manager's own placing rule, fed with the button's corner.
    // What is checked here is the point the box opens from, not the placing arithmetic.
    const engine::Vec2 placed =
        common::CommonTipsManager::tipsPosition(corner, box->getContentSize());
    const auto floating = std::dynamic_pointer_cast<common::FloatingTips>(box);
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->root_wnd->getPosition(), placed);
}

// The figures of a drawn period, from the result page's button: the brackets hug the sum and
// every figure stands inside the box.
TEST_F(TreasureWindowsTest, TheFiguresBoxHugsTheSumInItsBracketsInsideTheBox) {
    action_testing::writePictures(writableDir(), {"common/tanhao2"});
    // All 1000 shares are sold, as fits a period whose result page is opened.
    zonePage(1000, 1000);
    ctrl().openTreasureBuyPanel(Value(TT::TreasureGoods), Value(TT::RewardMsg),
                                Value::object(order()));
    drain();
    const auto rule =
        action_testing::named(buyPanel().getPage(TT::RewardMsg)->getRoot(), "rule_btn");
    ASSERT_NE(rule, nullptr);
    const engine::Size size = rule->getContentSize();
    engine::EventDispatcher::getInstance().tap(
        rule->convertToWorldSpace({size.width / 2, size.height / 2}));
    // The tap only asks for the figures, and the box is read after the answer has been played. The
    // time total is sent as text; 51234567890 would not fit in 32 bits.
    play(R"([{"expect": 16638, "fields": {"order_bid": 12, "version": 3}},
             {"send": 16638, "fields": {"order_bid": 12, "version": 3,
               "tot_time": "51234567890", "rand_num": 73519, "change_num": 42}}])");
    auto& tips = common::CommonTipsManager::getInstance();
    ASSERT_FALSE(tips.tipsList().empty());
    const auto box =
        std::dynamic_pointer_cast<game::ActionTreasureRuleTips>(tips.tipsList().back());
    ASSERT_TRUE(box);
    // An ASSERT cannot be used in a lambda that returns a value. A missing node is therefore
    // reported with EXPECT, and an empty rectangle stands in for it so that the remaining checks
    // can run.
    const auto edge = [&](const char* name) {
        const auto n = action_testing::named(box->root_wnd, name);
        EXPECT_NE(n, nullptr) << name;
        return n ? n->getBoundingBox() : engine::Rect{};
    };
    // Each bracket must touch its figure to within one unit, however wide the figures are, so the
    // brackets have to be placed from the width of the texts.
    EXPECT_NEAR(edge("open_bracket").getMaxX(), edge("tot_time").getMinX(), 1);
    EXPECT_NEAR(edge("close_bracket").getMinX(), edge("rand_num").getMaxX(), 1);
    EXPECT_LT(edge("tot_time").getMaxX(), edge("rand_num").getMinX());
    const auto divisor =
        std::dynamic_pointer_cast<engine::Label>(action_testing::named(box->root_wnd, "divisor"));
    ASSERT_TRUE(divisor);
    // The total of 1000 over the grade of 10.
    EXPECT_EQ(divisor->getString(), "100");
    const double width = box->root_wnd->getContentSize().width;
    // Only labels directly in the box are measured; its other children, which are not texts, are
    // skipped.
    for (const auto& child : box->root_wnd->getChildren()) {
        if (!std::dynamic_pointer_cast<engine::Label>(child)) continue;
        EXPECT_GE(child->getBoundingBox().getMinX(), 0);
        EXPECT_LE(child->getBoundingBox().getMaxX(), width)
            << std::dynamic_pointer_cast<engine::Label>(child)->getString();
    }
}

// A coupon chosen but no longer held: the refusal opens its tips on the ways to obtain it.
TEST_F(TreasureWindowsTest, ACouponNoLongerHeldOpensItsTipsOnItsSources) {
    // The item lists source 5 and the source table describes entry 5. Both are in place before the
    // refusal, which opens the tips on these ways to obtain the coupon.
    Value source = Value::table();
    source.set("source", Value("market"));
    Value sources = Value::table();
    sources.set(5, source);
    replaceTable("SourceData", sources);
    Value coupon = Value::table();
    coupon.set("bid", Value(25994));
    coupon.set("name", Value("夺宝券"));
    coupon.set("quality", Value(2));
    coupon.set("source", Value::array({Value(5)}));
    base::Config::get("ItemData").set(25994, coupon);
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 41, "bid": 25994,
               "quantity": 1, "pos": 1}]}}])");
    zonePage(0, 1000);
    auto alert = game::ActionTreasureBuyAlert::show(&ctrl(), order(), 200);
    alert->changeComboxIndex(2);
    // The coupon is used up elsewhere before the purchase is confirmed.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 41}]}}])");
    // The confirm has to look into the backpack again and cannot rely on the choices made up when
    // the dialog was shown.
    alert->confirm();
    EXPECT_NE(lastToast().find("数量不足！"), std::string::npos);
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->is_open) << "the ways to obtain are shown";
    // The purchase is not sent without the coupon in its place, and the dialog stays open for
    // another choice.
    EXPECT_TRUE(sentField(16632, "order_bid").empty());
    EXPECT_TRUE(alert->isOpen());
}

}  // namespace
