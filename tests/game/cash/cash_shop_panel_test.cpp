/*
 * Drives the coupon shop window through a scripted server: the tests open it via the controller,
 * check the requests it sends, feed it answers and then read the grid, toasts and record lines.
 * The fixture's `openShop` leaves the window open with its first goods answer in, and most tests
 * start from that state. Goods answers (13401) carry bought counts in `buy_list` and limits in
 * `init_args`, and what is left of a goods is the limit less the count. Record answers (13410)
 * fill the exchange list, and 13402 is both the exchange request and the news of a purchase.
 * Simulated time matters, because the window polls on a 5-second step and the waits are chosen to
 * land just past those steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "cash_fixture.h"
#include "common/common_asset_item.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/page_view.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/action_cash_view.h"
#include "game/action/view/action_panel.h"
#include "game/activity/activity_ctrl.h"
#include "game/cash/cash_const.h"
#include "game/cash/view/cash_exchange_panel.h"
#include "game/cash/view/cash_record_panel.h"
#include "game/cash/view/cash_shop_page.h"
#include "game/cash/view/cash_shop_panel.h"
#include "game/cash/view/cash_shop_view.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"

namespace {

using cash_testing::CashTest;
using cash_testing::named;
using cash_testing::tapNode;
using cash_testing::text;
using engine::Value;

class CashShopTest : public CashTest {
  protected:
    // Dereferenced without a check, so the controller must already hold a panel. It still holds
    // one after a close, which lets a test ask `isOpen()` then; after a director reset it must not
    // be used.
    static game::CashShopPanel& shop() { return *ctrl().getCashShopPanel(); }
    static game::CashShopView& body() { return *shop().getMainView(); }
    // Opens the shop on `count` goods and answers its first requests.
    void openShop(int count = 4, std::optional<int64_t> item = {}, int pick = 0,
                  const std::string& initArgs = "[]") {
        shopRows(count, pick);
        ctrl().openShopPanelByName(item);
        // Both requests have to go out on opening, but only 13401 is answered below. 13410 stays
        // unanswered, so the record list is empty until a test sends one.
        play(R"([{"expect": 13401, "fields": {"type": 3}}, {"expect": 13410}])");
        answer13401("[]", initArgs);
        // These waits use up 0.45 seconds of the first 5-second poll step. Tests that add 4.6
        // seconds rely on it: 0.45 + 4.6 = 5.05, just past the first poll.
        play(R"([{"wait": 0.05}, {"wait": 0.4}])");
    }
    int64_t selectedId() {
        const auto* cell = body().cash_page->selectedItem();
        // 0 stands for no selected cell or a cell without goods; it cannot be mistaken for a
        // goods, whose ids here start at 3001.
        return cell && cell->getShopVo() ? cell->getShopVo()->id : 0;
    }
    void tapExchange() { tapNode(named(body().getRoot(), "exchange_btn")); }
};

TEST_F(CashShopTest, TheMainScreenIconOpensTheShopAndTheGridWaitsForTheGoods) {
    shopRows(4);
    // Goes through the handler the icon uses rather than the controller's own open call, so the
    // route from the icon is tested as well.
    game::ActivityCtrl::getInstance().funHandler("13");
    ASSERT_TRUE(shop().isOpen());
    play(R"([{"expect": 13401, "fields": {"type": 3}}, {"expect": 13410}])");
    EXPECT_TRUE(body().cash_page->item_list.empty());
    EXPECT_TRUE(named(body().getRoot(), "empty_label")->isVisible());
    // With no answer yet there is no cell to select, so the press must end in a toast asking for a
    // choice.
    tapExchange();
    EXPECT_EQ(lastToast(), "请选择兑换物品！");
    answer13401();
    // The first answer fills the grid and selects its first goods without a tap.
    EXPECT_EQ(selectedId(), 3001);
}

// The reset takes the connection: nothing is left open to close at the end.
class CashShopResetTest : public CashShopTest {
  protected:
    void TearDown() override { CashTest::TearDown(); }
};

TEST_F(CashShopResetTest, TheShopAndItsRecordsGoWithADirectorReset) {
    openShop();
    ctrl().openRecordPanel();
    // Held weakly so that the test itself does not keep the windows alive; a shared pointer here
    // would make the checks after the reset fail.
    const std::weak_ptr<game::CashShopPanel> window = ctrl().getCashShopPanel();
    const std::weak_ptr<game::CashRecordPanel> records = ctrl().getRecordPanel();
    // Both windows must exist before the reset, otherwise finding the pointers expired afterwards
    // would prove nothing.
    ASSERT_FALSE(window.expired());
    ASSERT_FALSE(records.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(window.expired());
    EXPECT_TRUE(records.expired());
}

// Counted in 5-second steps: 13401 at every step, 13410 at every second, none after the close.
TEST_F(CashShopTest, ThePollAsksTheGoodsEveryFiveSecondsAndTheRecordsEveryTen) {
    openShop();
    // Totals since the start of the test, as goods requests then record requests. The pair begins
    // at 1 and 1 from the opening itself.
    const auto counts = [this] { return std::make_pair(sent(13401).size(), sent(13410).size()); };
    EXPECT_EQ(counts(), std::make_pair(size_t{1}, size_t{1}));
    play(R"([{"wait": 4.6}])");
    EXPECT_EQ(counts(), std::make_pair(size_t{2}, size_t{1}));
    // Now 10.05 seconds after the open: the second step, where goods and records are both asked.
    play(R"([{"wait": 5}])");
    EXPECT_EQ(counts(), std::make_pair(size_t{3}, size_t{2}));
    // At 15.05 seconds the third step asks the goods alone, which gives 4 and 2.
    play(R"([{"wait": 5}])");
    EXPECT_EQ(counts(), std::make_pair(size_t{4}, size_t{2}));
    ctrl().closeShopPanel();
    // The short wait lets the close finish; the 10 seconds after it would cover two more steps if
    // the poll were still running.
    play(R"([{"wait": 0.1}, {"wait": 10}])");
    EXPECT_FALSE(shop().isOpen());
    EXPECT_EQ(counts(), std::make_pair(size_t{4}, size_t{2}));
}

TEST_F(CashShopTest, AnItemGivenAtTheOpenIsSelectedAndOneGivenWhileOpenWaits) {
    // Asks for item 10009 among 30 goods, with row 20 picked to match it. The selection lands on
    // goods 3020 and the grid turns to its page, the third.
    openShop(30, 10009, 20);
    EXPECT_EQ(selectedId(), 3020);
    EXPECT_EQ(body().cash_page->cur_page, 3);
    ctrl().openShopPanelByName(10001);  // open: only stored
    answer13401();
    EXPECT_EQ(selectedId(), 3020);
    ctrl().closeShopPanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // A fresh open without an item starts on the first goods, so the earlier selection of 3020 is
    // not carried over.
    ctrl().openShopPanelByName();
    answer13401();
    EXPECT_EQ(selectedId(), 3001);
}

TEST_F(CashShopTest, APollKeepsTheSelectionAndTheExchangeReadsTheGoodsAsShownNow) {
    openShop(4, {}, 0, R"([{"id": 3002, "val": 5}])");
    // Enough coupons that the refusal at the end can come from the sold-out check and not from the
    // balance.
    setCoupons(1000);
    tapNode(body().cash_page->item_list.at(2)->getRoot());
    EXPECT_EQ(selectedId(), 3002);
    // Four of the limit of five are bought, so one is left and the goods could still be exchanged
    // at this point.
    play(R"([{"send": 13401, "fields": {"type": 3, "buy_list": [{"id": 3002, "buy_num": 4}],
                                        "init_args": [{"id": 3002, "val": 5}]}}])");
    EXPECT_EQ(selectedId(), 3002);
    EXPECT_EQ(body().cash_page->cur_page, 1);
    // Another player takes the last one: the cell renews, the selection stays.
    play(R"([{"send": 13402, "fields": {"id": 3002, "type": 3, "buy_num": 5, "new_price": 0,
                                        "code": 1, "msg": ""}}])");
    EXPECT_EQ(selectedId(), 3002);
    // Five bought of five leaves none. The press reads this fresh count, not the one from when the
    // cell was tapped, and is turned down without a request.
    tapExchange();
    EXPECT_EQ(lastToast(), "该物品已售罄！");
    EXPECT_TRUE(sent(13402).empty());
}

// The player turns to page 2 and presses a goods as the 5-second poll's answer lands with a new
// count for it: the page stays, no cell blinks out, the lift selects the goods, its cell shows the
// new count, and "兑换" exchanges the goods framed.
TEST_F(CashShopTest, APollThatLandsAsThePlayerTurnsAndPressesKeepsPageCellsAndTap) {
    const std::string limits = R"([{"id": 3010, "val": 5}])";
    openShop(12, {}, 0, limits);
    setCoupons(1000);
    auto& grid = *body().cash_page;
    // A drag to the left over 60 % of the page width is enough to turn one page.
    testing_support::drag(testing_support::centreOf(*grid.page_view),
                          {-grid.page_view->getContentSize().width * 0.6, 0});
    play(R"([{"wait": 0.5}])");
    ASSERT_EQ(grid.cur_page, 2);
    // Taken before the poll's answer, and checked again after it, so the test shows that this very
    // cell receives the new count.
    const auto cell = grid.item_list.at(10);
    const engine::Vec2 at = testing_support::centreOf(*cell->getRoot());
    auto& touch = engine::EventDispatcher::getInstance();
    // The finger goes down here and is lifted only after the answer has landed; `tapNode` would
    // not leave room for the answer in between.
    touch.touchBegan(1, at);
    play(R"([{"wait": 4.6}])");
    // One request from the open and one from the poll. If the poll had not fired, the answer below
    // would not be the poll's.
    ASSERT_EQ(sent(13401).size(), 2u) << "the poll";
    answer13401(R"([{"id": 3010, "buy_num": 2}])", limits);
    // Looks at every one of ten frames, since a cell that is rebuilt may be gone for a single
    // frame and back by the time the finger lifts.
    for (int i = 0; i < 10; ++i) {
        step(1.0 / 60);
        for (int n = 9; n <= 12; ++n)
            ASSERT_TRUE(grid.item_list.at(n)->getRoot()->isVisibleInTree()) << n << ", frame " << i;
    }
    // Lifted where it went down, so it counts as a tap and selects the goods.
    touch.touchEnded(1, at);
    EXPECT_EQ(selectedId(), 3010);
    ASSERT_NE(cell->getShopVo(), nullptr);
    // The limit of 5 less the 2 bought in the poll's answer.
    EXPECT_EQ(cell->getShopVo()->remaining(), 3);
    play(R"([{"wait": 0.5}])");
    EXPECT_EQ(grid.cur_page, 2);
    // The same page in two countings: `cur_page` starts at 1, the widget's index at 0.
    EXPECT_EQ(grid.page_view->getCurrentPageIndex(), 1);
    tapExchange();
    play(R"([{"expect": 13402, "fields": {"id": 3010, "num": 1}}])");
}

// What a 13401 answer tells the window: the answer to the window's own ask as it opens draws the
// whole grid; a poll's answer of the same goods names only the goods whose counts changed, and
// one that changes nothing says nothing.
TEST_F(CashShopTest, APollsAnswerNamesOnlyTheGoodsItChanged) {
    using Trace = std::vector<std::string>;
    const std::string limits = R"([{"id": 3002, "val": 5}, {"id": 3003, "val": 5}])";
    openShop(4, {}, 0, limits);
    // `take()` hands over the events gathered so far and starts afresh, so each comparison covers
    // just the answer before it.
    EXPECT_EQ(take(), Trace{"RENDER_EXCHNAGE"});
    answer13401("[]", limits);
    EXPECT_EQ(take(), Trace{});
    // 3002 goes from none bought to one and is named. 3003 is listed with 0 bought, which equals
    // not being listed, so it stays silent.
    answer13401(R"([{"id": 3002, "buy_num": 1}, {"id": 3003, "buy_num": 0}])", limits);
    EXPECT_EQ(take(), Trace{"UPDATE_EXCHNAGE 3002"});
    // 3002 is unchanged at one of five. 3003 has lost its limit in `init_args`, and that alone
    // makes it count as changed.
    answer13401(R"([{"id": 3002, "buy_num": 1}])", R"([{"id": 3002, "val": 5}])");
    EXPECT_EQ(take(), Trace{"UPDATE_EXCHNAGE 3003"});
    // Closed and opened again: the open's answer draws the grid anew, whatever it brings.
    ctrl().closeShopPanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // Drops whatever the close raised, so it cannot mix with the events of the new open.
    take();
    ctrl().openShopPanelByName();
    play(R"([{"expect": 13401, "fields": {"type": 3}}])");
    // Repeats the last answer before the close. Compared as a poll it would say nothing, so the
    // full redraw shows that the open is treated differently.
    answer13401(R"([{"id": 3002, "buy_num": 1}])", R"([{"id": 3002, "val": 5}])");
    EXPECT_EQ(take(), Trace{"RENDER_EXCHNAGE"});
    EXPECT_EQ(selectedId(), 3001);
}

// A poll's answer that sells out goods on a page not built yet: when the player turns to it, the
// goods shows what the poll brought, and "兑换" on it says it is sold out and sends nothing.
TEST_F(CashShopTest, APageBuiltAfterAPollShowsTheGoodsAsThePollLeftThem) {
    const std::string limits = R"([{"id": 3020, "val": 5}])";
    openShop(20, {}, 0, limits);
    setCoupons(1000);
    auto& grid = *body().cash_page;
    // Goods 3020 sits on the third page, which has no cells yet; without this the test would not
    // cover a page built late.
    ASSERT_EQ(grid.builtPages(), 2);
    play(R"([{"wait": 4.6}])");
    ASSERT_EQ(sent(13401).size(), 2u) << "the poll";
    answer13401(R"([{"id": 3020, "buy_num": 5}])", limits);
    // Turns one page at a time and stops the test if a turn fails, because cell 20 is looked up
    // only once page 3 has been reached.
    for (int page = 2; page <= 3; ++page) {
        testing_support::drag(testing_support::centreOf(*grid.page_view),
                              {-grid.page_view->getContentSize().width * 0.6, 0});
        play(R"([{"wait": 0.5}])");
        ASSERT_EQ(grid.cur_page, page);
    }
    const auto cell = grid.item_list.at(20);
    ASSERT_NE(cell->getShopVo(), nullptr);
    EXPECT_EQ(cell->getShopVo()->remaining(), 0);
    EXPECT_TRUE(named(cell->getRoot(), "sell_finish")->isVisible());
    tapNode(cell->getRoot());
    EXPECT_EQ(selectedId(), 3020);
    // The refusal comes from the window's own data: five bought of five, so no 13402 is sent in
    // spite of the 1000 coupons.
    tapExchange();
    EXPECT_EQ(lastToast(), "该物品已售罄！");
    EXPECT_TRUE(sent(13402).empty());
}
// The sold-out stamp is the game's text image over the sold goods alone.
TEST_F(CashShopTest, ASoldOutGoodsWearsTheSoldOutTextStamp) {
    testing_support::writePng(writableDir() / "resource" / "txt" / "sell_finish.png");
    // File lookups are cached, so an earlier miss for this picture could outlive the write. Both
    // steps must come before the shop builds its cells.
    engine::FileUtils::getInstance().purgeCachedEntries();
    openShop(2, {}, 0, R"([{"id": 3001, "val": 5}, {"id": 3002, "val": 5}])");
    play(R"([{"send": 13402, "fields": {"id": 3002, "type": 3, "buy_num": 5, "new_price": 0,
                                        "code": 1, "msg": ""}}])");
    const std::string stamp = common::PathTool::getTxtRes("sell_finish");
    // An empty path could match a node without a picture and let the comparison below pass for
    // nothing.
    ASSERT_FALSE(stamp.empty());
    // Both cells carry the stamp node with the same picture; selling out changes its visibility
    // and nothing else here.
    for (const auto& [i, shown] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE(i);
        const auto node = named(body().cash_page->item_list.at(i)->getRoot(), "sell_finish");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->describe(), stamp);
        EXPECT_EQ(node->isVisible(), shown);
    }
}

TEST_F(CashShopTest, TheExchangeIsLockedForHalfASecondAndNeedsTheCoupons) {
    openShop();
    // One short of the price: 99 is refused here and 100 is accepted below.
    setCoupons(99);
    tapExchange();
    EXPECT_EQ(lastToast(), "现金券不足！");
    // The refused press has started the lock too, so this one is stopped by the lock before the
    // balance matters.
    tapExchange();
    EXPECT_EQ(lastToast(), "操作过于频繁，少侠请稍事休息...");
    // Outlasts the half-second lock, so the next press is judged by the balance again.
    play(R"([{"wait": 0.6}])");
    setCoupons(100);
    tapExchange();
    tapExchange();
    EXPECT_EQ(lastToast(), "操作过于频繁，少侠请稍事休息...");
    play(R"([{"expect": 13402, "fields": {"id": 3001, "num": 1}}])");
    // Of the two quick presses, the second fell inside the lock and sent nothing.
    EXPECT_EQ(sent(13402).size(), 1u);
    // The balance follows the role record.
    setCoupons(0);
    EXPECT_EQ(body().coupon_item->getLabel()->getString(), "0");
}

TEST_F(CashShopTest, TheRecordsFollowTheServerAndNamesStayText) {
    // Gives the coupon icon a real file; the image count further down relies on the icon being
    // laid out as a picture.
    testing_support::writePng(writableDir() / "resource" / "common" / "cash_coupon.png");
    openShop();
    const auto signLabel = named(body().getRoot(), "sign_label");
    EXPECT_FALSE(signLabel->isVisible());
    EXPECT_EQ(body().record_btn->getLabel()->getString(), "登记信息");
    // Starts before the answer is sent, so the message about the unknown item is caught.
    testing_support::LogCapture log;
    // Three records: one with markup in the player's name, one for item 4242, which the tables do
    // not have, and one plain. The unknown item costs its own line, not the whole list: two lines
    // remain and the id is logged.
    play(R"([{"send": 13410, "fields": {"is_sign": 1, "record": [
               {"rid": 1, "srv_id": "s1", "name": "<img src='x' />坏</div>", "money": 300, "item_bid": 10001, "item_num": 2},
               {"rid": 2, "srv_id": "s1", "name": "乙", "money": 5, "item_bid": 4242, "item_num": 1},
               {"rid": 3, "srv_id": "s1", "name": "丙", "money": 50, "item_bid": 10003, "item_num": 1}]}}])");
    EXPECT_TRUE(signLabel->isVisible());
    EXPECT_EQ(body().record_btn->getLabel()->getString(), "我的信息");
    EXPECT_FALSE(named(body().getRoot(), "empty_label")->isVisible());
    EXPECT_TRUE(log.contains("4242"));
    ASSERT_EQ(body().txt_list.size(), 2u);
    auto* first = body().txt_list.at(1).get();
    EXPECT_EQ(first->getString().find("<img src='x'"), std::string::npos);
    EXPECT_NE(first->getString().find("1星白玉豆腐</div> x2"), std::string::npos);
    // The injected markup is laid out as text: its letters, no picture of "x".
    std::string shown;
    size_t images = 0;
    // Collects what is really laid out, as the raw string alone cannot show whether the markup
    // became a picture.
    first->walkElements([&](common::richlabel::RichItem& item, int) {
        shown += item.text;
        images += item.isText() ? 0 : 1;
        return false;
    });
    EXPECT_EQ(images, 1u);  // the coupon icon only
    EXPECT_NE(shown.find("<img src='x' />坏</div>"), std::string::npos) << shown;
    EXPECT_GT(first->getPositionY(), body().txt_list.at(2)->getPositionY());

    play(R"([{"send": 13410, "fields": {"is_sign": 0, "record": []}}])");
    EXPECT_FALSE(signLabel->isVisible());
    EXPECT_EQ(body().record_btn->getLabel()->getString(), "登记信息");
    EXPECT_TRUE(named(body().getRoot(), "empty_label")->isVisible());
    // Read through a raw pointer after the list has emptied, so the line has to be hidden and
    // kept, not destroyed.
    EXPECT_FALSE(first->isVisible());
    // A successful registration changes the sign by itself, without a new record answer.
    play(R"([{"send": 13415, "fields": {"code": 1, "msg": "登记成功"}}])");
    EXPECT_TRUE(signLabel->isVisible());
}

TEST_F(CashShopTest, TheButtonsOpenTheFormTheOwnExchangesAndTheEventPage) {
    openShop();
    tapNode(named(body().getRoot(), "record_btn"));
    EXPECT_TRUE(ctrl().getRecordPanel()->isOpen());
    ctrl().getRecordPanel()->close();
    tapNode(named(body().getRoot(), "my_exchange_btn"));
    EXPECT_TRUE(ctrl().getMyExchangePanel()->isOpen());
    // The player's own exchanges are asked for when their window opens, apart from the shop's
    // 13410.
    play(R"([{"expect": 13411}])");
    ctrl().getMyExchangePanel()->close();

    // No event group opened yet: the opening-server group.
    tapNode(body().coupon_item->getAddBtn()->getButton()->shared_from_this());
    // Leaving for the event page also closes the shop, and the two short waits give that close
    // time to finish.
    play(R"([{"expect": 16601, "fields": {"type": 2}}, {"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(shop().isOpen());
}

// The coupon bar's "+" leads to the events that give coupons: the event window opens on their
// page, not on the recharge goals beside them.
TEST_F(CashShopTest, TheCouponBarsPlusOpensTheCouponEventsPage) {
    openShop();
    tapNode(body().coupon_item->getAddBtn()->getButton()->shared_from_this());
    // Three events, two of them of panel type 9. The window must pass over 5500 and ask for the
    // first of type 9, which is 91008.
    play(R"([{"expect": 16601, "fields": {"type": 2}},
             {"send": 16601, "fields": {"holiday_list": [
               {"bid": 5500, "panel_type": 37, "aim_title": "累充"},
               {"bid": 91008, "panel_type": 9, "aim_title": "充值"},
               {"bid": 91009, "panel_type": 9, "aim_title": "消费"}]}},
             {"expect": 16603, "fields": {"bid": 91008}}, {"wait": 0.05}])");
    auto& events = game::ActionCtrl::getInstance();
    ASSERT_TRUE(events.getMainPanel()->isOpen());
    // The cast gives null for a page of another type, so the assertion checks the kind of page and
    // not merely that one is open.
    auto* page = dynamic_cast<game::ActionCashView*>(events.getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getHolidayBid(), 91008);
    EXPECT_FALSE(shop().isOpen());
    // The event window belongs to another controller, so the test closes it itself.
    events.closePanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
}

TEST_F(CashShopTest, TheDisclaimerShowsOnTheAppleDevicesOnly) {
    auto& k = common::GlobalConstants::getInstance();
    // The flag sits on an instance shared with other tests. The loop uses `EXPECT`, which goes on
    // after a failure, so the line that restores it is still reached.
    const bool was = k.IS_IOS_PLATFORM;
    for (const bool ios : {true, false}) {
        SCOPED_TRACE(ios);
        k.IS_IOS_PLATFORM = ios;
        openShop();
        const auto label = named(shop().getRootPanel(), "ios_disclaimer");
        // Covers both rounds: the label must exist with the flag on and be missing with it off.
        EXPECT_EQ(label != nullptr, ios);
        if (label) {
            EXPECT_EQ(text(label), "本活动与苹果公司无关");
        }
        // The window has to be closed before the next round, so that `openShop` opens it anew
        // under the other flag.
        ctrl().closeShopPanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    k.IS_IOS_PLATFORM = was;
}

}  // namespace
