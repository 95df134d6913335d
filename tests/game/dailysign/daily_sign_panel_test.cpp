/*
 * Drives the monthly sign-in page, its reward tips and its recharge offer by playing server
 * messages to a logged-in client, then reads back cells, scroll position, toasts, traced effects
 * and red dots. Message 14100 brings the state and 14101 carries a claim and its reply. With
 * status 0 today's cell is days + 1, status 1 means the day's first reward is taken, and status 2
 * means the second is taken too. A cell turns this into get_status: 1 when a tap can claim, 2 when
 * the second reward waits for a recharge, 0 when there is nothing to claim. Cells appear over many
 * frames, so a test has to open the page and run frames before it looks one up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "game/action/action_events.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_main_panel.h"
#include "game/dailysign/daily_sign_events.h"
#include "game/dailysign/daily_sign_panel.h"
#include "game/dailysign/daily_sign_tips.h"
#include "game/dailysign/welfare_fixture.h"
#include "support/screen_box.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
using welfare_testing::WelfareTest;

// Builds a 30-day reward table in which the item's count equals the day, so rows(10003) gives 7 of
// item 10003 on day 7. Day 3 is the exception: its item is empty and it pays 100 of asset 1
// instead, which covers the asset branch of a cell.
Value rows(int64_t first) {
    Value t = Value::array({});
    for (int64_t n = 1; n <= 30; ++n) {
        Value item = Value::array({Value::array({Value(first), Value(n), Value(1)})});
        Value assets = Value::table();
        if (n == 3) {
            item = Value::table();
            assets = Value::array({Value::array({Value(1), Value(100)})});
        }
        t.append(record(
            {{"item", item}, {"assets", assets}, {"vip", Value::array({Value(0), Value(1)})}}));
    }
    return t;
}

// Uses two tables with different item ids, 10001 for the first reward and 10003 for the second, so
// that a cell's bid or a traced effect tells which of the two was used.
class DailySignPanelTest : public WelfareTest {
  protected:
    // The base set-up runs first and the tables are replaced before any test logs in. The trace of
    // SHOW_GOODS is what the later counts of flown rewards read.
    void SetUp() override {
        WelfareTest::SetUp();
        replaceTable("Checkin", rows(10001));
        replaceTable("Checkin2", rows(10003));
        trace(game::NavContants::SHOW_GOODS);
    }
    // The review edition holds for the whole run: the shared checks judge the screens under it.
    void TearDown() override {
        WelfareTest::TearDown();
        common::GlobalConstants::getInstance().IS_SHENHE = false;
    }
    // Opens the sign-in tab with the state (days, status, recharge flag) and lets every cell be
    // made.
    void openWith(int64_t days, int64_t status, int64_t charge = 0) {
        // Closing first matters because opening by name while the window is already open rebuilds
        // nothing. The frame after each step lets the close or the opening take effect.
        sign().closeView();
        frame();
        sign().openViewByName("dailysign");
        frame();
        signState(days, status, charge);
        // One cell is made per frame, so 40 frames cover the 30 cells with some to spare.
        for (int i = 0; i < 40; ++i)
            frame();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_NE(page(), nullptr);
    }
    // Plays a 14100 push as the server would send it. It can be called again on an open page to
    // move the same cells to another state.
    void signState(int64_t days, int64_t status, int64_t charge = 0) {
        play(R"([{"send": 14100, "fields": {"days": )" + std::to_string(days) + R"(, "status": )" +
             std::to_string(status) + R"(, "is_charge": )" + std::to_string(charge) + "}}]");
    }
    // Gives null when the tab has no page yet or its page is of another type, so tests assert it
    // before using cells.
    game::DailySignPanel* page() {
        return dynamic_cast<game::DailySignPanel*>(window().pageOf("dailysign"));
    }
    // Cells are keyed by day from 1, not from 0. The page must exist and the cell must already be
    // made, otherwise the lookup fails.
    game::DailySignItem& cell(int64_t n) { return *page()->item_list().at(n); }
};

TEST_F(DailySignPanelTest, CellsAreMadeOnePerFrameAndAnEarlyStateRefreshesThoseMade) {
    loginWelfare(30);
    sign().closeView();
    frame();
    sign().openViewByName("dailysign");
    frame();
    ASSERT_NE(page(), nullptr);
    // These frames stop part-way on purpose: the state has to arrive while some cells exist and
    // others do not. The bounds are loose, more than 5 and fewer than 30, so the exact frame of
    // the first cell does not matter.
    for (int i = 0; i < 10; ++i)
        frame();
    const size_t made = page()->item_list().size();
    EXPECT_GT(made, 5u);
    EXPECT_LT(made, 30u);
    signState(0, 0);
    EXPECT_EQ(cell(1).get_status, 1) << "the cells made so far are refreshed";
    // The remaining cells are made after the state arrived and must still bring the list to 30,
    // with the first day as the current cell.
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_EQ(page()->item_list().size(), 30u);
    EXPECT_NE(page()->countText().find(">0</div>/30"), std::string::npos);
    EXPECT_EQ(page()->cur_item(), &cell(1));
    EXPECT_FALSE(cell(1).signedShown());
    EXPECT_NE(cell(1).effect, nullptr);
}

TEST_F(DailySignPanelTest, BeforeTheRechargeTodaysCellOffersItAndAfterItClaimsTheSecondReward) {
    loginWelfare(30);
    // Seven days with status 1 and no recharge: days 1 to 6 are finished and show their second
    // reward, while day 7 has only its first and waits.
    openWith(7, 1, 0);
    for (int64_t n = 1; n <= 6; ++n) {
        EXPECT_TRUE(cell(n).signedShown()) << n;
        EXPECT_EQ(cell(n).is_show_second, 1) << n;
    }
    EXPECT_EQ(cell(2).bid, 10003) << "the second reward on display";
    EXPECT_EQ(cell(7).get_status, 2);
    EXPECT_TRUE(cell(7).againShown());
    EXPECT_FALSE(cell(8).signedShown());
    tap(cell(7).getRootWnd().get());
    drain();
    EXPECT_EQ(sentCount(14101), 0u) << "the recharge is offered instead";
    engine::EventDispatcher::getInstance().tap({5, 5});  // dismisses the offer
    frame();
    // With nothing on top, a touch at this point closes the window itself. That it is still open
    // shows that the offer took the touch.
    ASSERT_TRUE(window().isOpen());

    // Only the recharge flag changes here, and it alone moves day 7 from get_status 2 to 1.
    signState(7, 1, 1);
    EXPECT_EQ(cell(7).get_status, 1);
    EXPECT_FALSE(cell(7).againShown());
    tap(cell(7).getRootWnd().get());
    play(R"([{"expect": 14101},
             {"send": 14101, "fields": {"tips": 1, "msg": "", "days": 7, "status": 2,
               "assets": [{"type": 1, "count": 20}], "items": [{"item_bid": 10003, "num": 7}]}}])");
    ASSERT_EQ(traced("SHOW_GOODS").size(), 1u);
    // A result of 0 from rfind with start 0 means that the trace begins with this text, so the id
    // is checked without fixing the rest of the arguments.
    EXPECT_EQ(traced("SHOW_GOODS")[0].rfind("SHOW_GOODS 10003", 0), 0u) << traced("SHOW_GOODS")[0];
    EXPECT_TRUE(cell(7).signedShown());
    EXPECT_EQ(cell(7).get_status, 0);
    EXPECT_NE(lastToast().find("x20"), std::string::npos) << "the asset first";
    // Just over a third of a second, enough for the second toast to follow the first. A toast read
    // before this step is still the asset's.
    step(0.34);
    EXPECT_NE(lastToast().find("x7"), std::string::npos) << "the item a third of a second later";
}

TEST_F(DailySignPanelTest, FirstClaimOfTheDayFliesTheFirstReward) {
    loginWelfare(30);
    // Six days and status 0 make day 7 today's cell, since 6 + 1 = 7.
    openWith(6, 0);
    EXPECT_EQ(page()->cur_item(), &cell(7));
    tap(cell(7).getRootWnd().get());
    play(R"([{"expect": 14101},
             {"send": 14101, "fields": {"tips": 1, "msg": "", "days": 7, "status": 1}}])");
    ASSERT_EQ(traced("SHOW_GOODS").size(), 1u);
    EXPECT_EQ(traced("SHOW_GOODS")[0].rfind("SHOW_GOODS 10001", 0), 0u);
    EXPECT_EQ(cell(7).bid, 10003) << "the cell now shows its second reward";
    // The refusal carries no days or status, only a message. The trace count must stay at the 1
    // left by the successful claim.
    play(R"([{"send": 14101, "fields": {"tips": 0, "msg": "明日再来"}}])");
    EXPECT_EQ(traced("SHOW_GOODS").size(), 1u) << "a refusal flies nothing";
}

TEST_F(DailySignPanelTest, ScrollShowsTodaysRow) {
    loginWelfare(30);
    struct Case {
        int64_t days, status;
        double percent;
    };
    openWith(5, 1);
    // With five cells to a row, day 5 ends the first row, so status 1 stays at 0 percent. Status 2
    // finishes that day and moves the list on to 17400 / 544, about 31.99 percent. Days 29 with
    // status 0 makes day 30 current, in the last row, hence 100. Writing 174.0 keeps the division
    // in floating point; whole numbers would give 31, outside the tolerance of 0.01.
    for (const Case c :
         {Case{5, 1, 0}, Case{5, 2, 174.0 * 100 / 544}, Case{29, 0, 100}, Case{0, 0, 0}}) {
        signState(c.days, c.status);
        EXPECT_NEAR(page()->scroll()->getScrolledPercentVertical(), c.percent, 0.01)
            << c.days << " " << c.status;
    }
}

// The list is as wide as its five columns of cells: every cell of the month lies wholly in the
// list's content, the side columns too.
TEST_F(DailySignPanelTest, EveryCellOfTheMonthLiesInsideTheList) {
    loginWelfare(30);
    openWith(5, 1);
    // The box is that of the inner container, which holds the whole month, and not of the visible
    // part, so rows scrolled out of sight count as inside too.
    const engine::Rect content = testing_support::screenBox(*page()->scroll()->getInnerContainer());
    ASSERT_EQ(page()->item_list().size(), 30u);
    for (const auto& [n, item] : page()->item_list())
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*item->getRootWnd()), content))
            << n;
}

TEST_F(DailySignPanelTest, FullMonthAndReviewMode) {
    loginWelfare(30);
    // After 30 days today would be day 31, which has no row, so there is no current cell and none
    // can be claimed.
    openWith(30, 0);
    for (const auto& [n, item] : page()->item_list())
        EXPECT_EQ(item->get_status, 0) << n;
    EXPECT_EQ(page()->cur_item(), nullptr);
    // Day 3 has no item in the table, so its name comes from the asset and its count of 100.
    EXPECT_EQ(cell(3).nameText(), "100元宝");
    common::GlobalConstants::getInstance().IS_SHENHE = true;
    // The same state without the flag gives day 7 a get_status of 2, as the recharge test shows;
    // here the day counts as done.
    signState(7, 1, 0);
    EXPECT_EQ(cell(7).get_status, 0) << "review mode never waits for a recharge";
    EXPECT_TRUE(cell(7).signedShown());
}

// Over the loopback peer: the login burst within one second sets the red dots, the window opens
// on the sign-in tab by itself and today's sign-in is claimed from its cell.
TEST_F(DailySignPanelTest, LoginBurstSetsTheRedDotsAndASignInIsClaimed) {
    loginWelfare(30);
    play(R"([
      {"send": 10527, "fields": {"state_list": []}},
      {"send": 14600, "fields": {"days": 7, "get_day": [{"type": 1}, {"type": 1}, {"type": 1},
                                 {"type": 1}, {"type": 1}, {"type": 1}, {"type": 1}]}},
      {"send": 17600, "fields": {"days": 1, "reward": 0, "get_day": [{"day": 1, "num": 3}]}},
      {"send": 19600, "fields": {"type": 1, "list": []}},
      {"send": 14100, "fields": {"days": 4, "status": 0, "is_charge": 0}}])");
    frame();
    EXPECT_TRUE(rewardDot());
    ASSERT_TRUE(window().isOpen());
    EXPECT_EQ(window().selectedTab(), "dailysign");
    EXPECT_TRUE(window().rowByName("dailysign")->prio);
    EXPECT_TRUE(window().rowByName("lev_gift")->prio) << "no level gift of level 10 to 30 taken";
    EXPECT_FALSE(window().rowByName("qitian_denglu")->prio);
    for (int i = 0; i < 40; ++i)
        frame();
    ASSERT_NE(page(), nullptr);
    // The sign-in page asks for its state again when it is shown, and this is the answer. Four
    // days with status 0 make day 5 current.
    play(R"([{"send": 14100, "fields": {"days": 4, "status": 0, "is_charge": 0}}])");
    ASSERT_EQ(page()->cur_item(), &cell(5));
    tap(cell(5).getRootWnd().get());
    // The level gifts are marked as taken in the same script because their tab also had a reward
    // waiting. Without that message the shared dot could not go out after the sign-in alone.
    play(R"([{"expect": 14101},
             {"send": 14101, "fields": {"tips": 1, "msg": "签到成功", "days": 5, "status": 1}},
             {"send": 10527, "fields": {"state_list": [{"lev": 10, "flag": 1}, {"lev": 20, "flag": 1},
               {"lev": 26, "flag": 1}, {"lev": 30, "flag": 1}]}}])");
    frame();
    // The first reward is taken and no recharge made, so either the signed mark or the waiting
    // state is accepted. A waiting recharge does not count as something to get, so the dots must
    // be out.
    EXPECT_TRUE(cell(5).signedShown() || cell(5).get_status == 2);
    EXPECT_FALSE(sign().getData().can_get);
    EXPECT_FALSE(tabDot("dailysign"));
    EXPECT_FALSE(rewardDot()) << "nothing else waits";
    EXPECT_EQ(traced("SHOW_GOODS").size(), 1u);
}

}  // namespace

namespace {

// Derives straight from the welfare fixture, so the replaced sign-in tables and the trace of the
// panel tests do not apply here.
class DailySignTipsTest : public welfare_testing::WelfareTest {};

TEST_F(DailySignTipsTest, AssetAndItemTipsSizeThemselvesAndAnUnknownItemStaysEmpty) {
    loginWelfare(30);
    auto& tips = common::CommonTipsManager::getInstance();
    // The first argument selects the kind of tip: 1 is shown as an asset and 10003 further down as
    // an item, which has a fixed width.
    const common::TipsBoxPtr asset =
        tips.showDailySignTips(Value(1), Value(), Value(12), {300, 300}, Value());
    ASSERT_NE(asset, nullptr);
    auto* box = dynamic_cast<game::DailySignTips*>(asset.get());
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->getContentSize().width, 40);
    EXPECT_NE(engine::dumpScreenTree(*box->root_wnd).find("本月第"), std::string::npos);
    const common::TipsBoxPtr item =
        tips.showDailySignTips(Value(10003), Value(), Value(3), {300, 300}, Value());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize().width, game::DailySignTips::kItemWidth);
    // Made directly and not through the tips manager, to look at the box that an id without a
    // record leaves behind.
    auto missing = game::DailySignTips::New();
    missing->showTips(Value(987654), Value(), 1);
    EXPECT_EQ(missing->root_wnd->getChildrenCount(), 1u) << "only the background";
    step(3.1);
    EXPECT_EQ(item->getContentSize().width, game::DailySignTips::kItemWidth);
}

}  // namespace

namespace {

class RechargeOfferTest : public welfare_testing::WelfareTest {};

// Walks the order of choice in goRecharge: an investment day of 0 opens the plan, otherwise the
// 7-day goals win over the 14-day ones, and with neither open the shop is shown.
TEST_F(RechargeOfferTest, RechargeGoesToThePlanTheGoalsOrTheShop) {
    loginWelfare(30);
    recordLink("InvestCtrl.openInvestPanel");
    struct Case {
        Value investDay;
        // An empty optional leaves the goals as reset() put them, which differs from setting them
        // to false.
        std::optional<bool> qitian, shisitian;
        const char* call;
    };
    const std::vector<Case> cases = {
        {Value(0), true, true, "InvestCtrl.openInvestPanel true"},
        {Value(3), true, true, "GoalMainPanel.openTagByName 1 7 nil"},
        {Value(3), false, true, "GoalMainPanel.openTagByName 2 14 nil"},
        {Value(), std::nullopt, std::nullopt, "the recharge window"},
    };
    auto& goals = game::GoalModel::getInstance();
    for (const Case& c : cases) {
        recordLink("InvestModel.getCurDate", c.investDay);
        // The goal model is shared by all cases, so it is reset before each; otherwise the flags
        // of one case would decide the next.
        goals.reset();
        if (c.qitian) goals.isOpenQitian(*c.qitian);
        if (c.shisitian) goals.isOpenShisitian(*c.shisitian);
        calls.clear();
        game::DailySignItem::goRecharge();
        // The goals window opens directly, with its wishes kept until its state arrives.
        if (auto* goal = game::GoalCtrl::getInstance().getPanel(); goal && goal->isOpen()) {
            calls.push_back("GoalMainPanel.openTagByName " + goal->wishes());
            goal->close();
            frame();
        }
        // Each window found open is noted in the call list and closed, so that the next case does
        // not find it still open.
        if (const auto shop = game::ChongzhiCtrl::getInstance().getChongzhiPanel();
            shop->isOpen()) {
            calls.push_back("the recharge window");
            game::ChongzhiCtrl::getInstance().closeChongzhiPanel();
            frame();
        }
        ASSERT_FALSE(calls.empty());
        // Only the last record is compared, whatever was recorded before it.
        EXPECT_EQ(calls.back(), c.call);
    }
}

}  // namespace
