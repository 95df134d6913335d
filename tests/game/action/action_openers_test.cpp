/*
 * Drives the controller's window openers against a scripted server and checks when a window
 * appears, not just that it does. A test calls an opener, plays the requests it expects and the
 * answers to send, then counts popup events and looks for a node by name. The fixture keeps that
 * count between the popup binding and takeOpened, which reads it and sets it back to zero, so a
 * look covers what happened since the previous one. Answers must be played before looking, because
 * these windows open on data, not on the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/tab_select_bar.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/rank/action_rank_panel.h"
#include "game/action/view/action_panel.h"
#include "services/global_event.h"

namespace {

using action_testing::ActionTest;
using action_testing::showsNode;
using engine::Value;
namespace K = game::ActionConstants;

class OpenersTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // The handler captures this fixture while the event hub is a singleton that outlives it,
        // so TearDown has to unbind the handle before the fixture goes.
        popups_ = services::GlobalEvent::getInstance().Bind(base::BaseView::BASEVIEW_POPUP,
                                                            [this](const services::EventArgs& a) {
                                                                // A popup event without arguments, or with a falsy
                                                                // first one, is no opening and leaves the count
                                                                // alone.
                                                                if (!a.empty() && a[0].truthy())
                                                                    ++opened;
                                                            });
    }
    void TearDown() override {
        services::GlobalEvent::getInstance().UnBind(popups_);
        ActionTest::TearDown();
    }
    // The windows opened since the last look.
    int takeOpened() { return std::exchange(opened, 0); }
    // Whether the ranking window shows, and the tab it selected.
    static bool rankShown() { return showsNode("rank_tabs"); }
    // Tabs count from 1, so 0 here means no selection. The panel and its tab bar are dereferenced
    // unchecked: assert rankShown() first.
    static int rankTab() {
        return ctrl().getActionRankPanel()->tabBar->getSelectIndex().value_or(0);
    }
    static void fire(const char* event, std::vector<Value> args = {}) {
        services::GlobalEvent::getInstance().Fire(event, args);
    }
    int opened = 0;

  private:
    services::GlobalEvent::Handle popups_ = 0;
};

TEST_F(OpenersTest, AWindowThatLoadsFirstOpensOnceOnTheFirstAnswer) {
    // Both taps send a request, yet they share one wait: two 11717 requests go out and the two
    // answers that follow raise the count to 1, not 2.
    ctrl().openRotatePanel();
    ctrl().openRotatePanel();
    play(R"([{"expect": 11717}, {"expect": 11717}])");
    EXPECT_EQ(takeOpened(), 0);
    EXPECT_FALSE(showsNode("wheel"));
    play(R"([{"send": 11717, "fields": {"free_time": 1}}, {"send": 11717, "fields": {}}])");
    EXPECT_EQ(takeOpened(), 1);
    EXPECT_TRUE(showsNode("wheel"));
    // A later opening waits again.
    ctrl().closeRotatePanel();
    // The close takes effect some frames later, so frames must run before the node is looked for.
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(showsNode("wheel"));
    ctrl().openRotatePanel();
    play(R"([{"expect": 11717}])");
    EXPECT_FALSE(showsNode("wheel"));
    play(R"([{"send": 11717, "fields": {}}])");
    EXPECT_EQ(takeOpened(), 1);
    EXPECT_TRUE(showsNode("wheel"));
}

// Each opening waits for the answer to its own request: a tap made offline waits for nothing,
// a reconnect ends the wait, and a list asked for another group opens nothing.
TEST_F(OpenersTest, AnOpeningWaitsForTheAnswerToItsOwnRequestOnly) {
    // The order of these calls fixes the order of the expected requests further down: 11717,
    // 16621, 16603, then 16601 twice, once for the ranking window and once for the event window.
    const auto openAll = [] {
        ctrl().openRotatePanel();
        ctrl().openTurnTablePanel();
        ctrl().openActionExShop(5010);
        ctrl().openActionRankPanel(game::ActionIDConstants::KaiFu);
        ctrl().openMainPanel(game::ActionIDConstants::HeFu);
    };
    // The data the windows wait for, as other screens ask for it and the server sends it.
    const auto answersOfOthers = [this] {
        // These requests belong to no window, so their answers carry the right data but must not
        // satisfy a wait left over from openAll.
        ctrl().sender16621(false);
        ctrl().sender16603(5010);
        ctrl().sender16601(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16621}, {"expect": 16603}, {"expect": 16601},
                 {"send": 11717, "fields": {}},
                 {"send": 16621, "fields": {"code": 1}},
                 {"send": 16603, "fields": {"bid": 5010}},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 91013, "panel_type": 1}]}}])");
    };
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin);
        // The connection is cut before the taps, so their requests never reach the server and no
        // wait may survive into the new connection.
        net.DisconnectLoginServer();
        openAll();
        reconnect(relogin);
        answersOfOthers();
        EXPECT_FALSE(rankShown()) << "taps made offline";
        EXPECT_EQ(takeOpened(), 0) << "taps made offline";

        // This time the taps are made online and their requests are seen to arrive; the reconnect
        // then has to drop the waits they started.
        openAll();
        play(R"([{"expect": 11717}, {"expect": 16621}, {"expect": 16603}, {"expect": 16601},
                 {"expect": 16601}])");
        reconnect(relogin);
        answersOfOthers();
        EXPECT_FALSE(rankShown()) << "waits of the lost connection";
        EXPECT_EQ(takeOpened(), 0) << "waits of the lost connection";
        EXPECT_FALSE(ctrl().getMainPanel()->isOpen());
    }

    // A list of another group asked before the window's own does not open it.
    ctrl().sender16601(game::ActionIDConstants::YunYing);
    // Two lists are now on their way, type 1 and then type 2. The answers name no group, so order
    // decides: the first, with bid 1, belongs to type 1 and opens nothing, and the second opens
    // the ranking.
    ctrl().openActionRankPanel(game::ActionIDConstants::KaiFu);
    play(R"([{"expect": 16601, "fields": {"type": 1}}, {"expect": 16601, "fields": {"type": 2}},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 1}]}}])");
    EXPECT_FALSE(rankShown());
    play(R"([{"send": 16601, "fields": {"holiday_list": [{"bid": 7043}]}}])");
    EXPECT_TRUE(rankShown());
    EXPECT_EQ(ctrl().getData().getCurActionId(), game::ActionIDConstants::KaiFu);
}

// A refused card-flip answer leaves its request waiting for the next good data.
TEST_F(OpenersTest, ARefusedAnswerLeavesTheWaitForTheNextGoodData) {
    ctrl().openTurnTablePanel();
    play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 0, "msg": "未开启"}}])");
    EXPECT_EQ(takeOpened(), 0);
    EXPECT_FALSE(showsNode("turntable_view"));
    // The refusal with code 0 used up neither the wait nor the right to open; the first good
    // answer opens the window and the second finds nothing left to open.
    play(R"([{"send": 16621, "fields": {"code": 1}}, {"send": 16621, "fields": {"code": 1}}])");
    EXPECT_EQ(takeOpened(), 1);
    EXPECT_TRUE(showsNode("turntable_view"));
}

TEST_F(OpenersTest, TheExchangeShopOpensOnTheRecordOfTheFirstBidAsked) {
    // The first call goes through the feature link and the second straight to the controller, so
    // both ways in share the same wait. Of the three records, 7000 was asked by nobody and 95010
    // comes after the window is up, which leaves one opening.
    base::FeatureLinks::call("ActionCtrl.openActionExShop", {Value(5010)});
    ctrl().openActionExShop(95010);
    play(
        R"([{"expect": 16603, "fields": {"bid": 5010}}, {"expect": 16603, "fields": {"bid": 95010}},
             {"send": 16603, "fields": {"bid": 7000}},
             {"send": 16603, "fields": {"bid": 5010, "finish": 3}},
             {"send": 16603, "fields": {"bid": 95010}}])");
    EXPECT_EQ(takeOpened(), 1);
}

// On the second opening day the window shows the day's ranking (6002), not the bid of a later
// call that found the window waiting.
TEST_F(OpenersTest, TheRankingWindowTakesTheFirstCallsGroupAndToday) {
    ctrl().openActionRankPanel(game::ActionIDConstants::KaiFu);
    ctrl().openActionRankPanel(game::ActionIDConstants::HeFu, 99, 6101);
    play(R"([{"send": 10921, "fields": {"world_lev": 50, "open_day": 2}},
             {"expect": 16601, "fields": {"type": 2}}, {"expect": 16601, "fields": {"type": 3}},
             {"send": 16601, "fields": {"holiday_list": [
               {"bid": 6001, "panel_type": 99, "remain_sec": 100},
               {"bid": 6002, "panel_type": 99, "remain_sec": 100},
               {"bid": 6101, "panel_type": 99, "remain_sec": 100}]}}])");
    ASSERT_TRUE(rankShown());
    // The list puts 6001, 6002 and 6101 at places 1, 2 and 3. Tab 2 is therefore the ranking of
    // day 2, while tab 3 would mean that the second call's bid had won.
    EXPECT_EQ(rankTab(), 2);
    EXPECT_EQ(ctrl().getData().getCurActionId(), game::ActionIDConstants::KaiFu);
}

// The window asks for its event's record (16603) as it opens.
TEST_F(OpenersTest, ARankingWindowKeepsTheBidItWasMadeFor) {
    ctrl().openRankActionRecharge(false, 7043);
    EXPECT_EQ(takeOpened(), 0) << "never made: nothing to close";
    base::FeatureLinks::call("ActionCtrl.openRankActionRecharge", {Value(true), Value(97043)});
    EXPECT_EQ(takeOpened(), 1);
    play(R"([{"expect": 16603, "fields": {"bid": 97043}}])");
    // The bid passed when closing does not matter: the window made for 97043 closes although 7043
    // is named, and reopening with 7043 asks for 97043 again.
    ctrl().openRankActionRecharge(false, 7043);
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    ctrl().openRankActionRecharge(true, 7043);
    EXPECT_EQ(takeOpened(), 1);
    play(R"([{"expect": 16603, "fields": {"bid": 97043}}])");
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{97043, 97043}));
}

// Both level limits are replaced by 30, so the outcome does not hang on the shipped tables.
TEST_F(OpenersTest, TheGoldenTowerAndTheDiceHuntWaitForTheirLevels) {
    Value tower = Value::table();
    tower.set("role_lev", Value(30));
    replaceTable("GoldenTowerStatic", tower);
    Value dice = Value::table();
    dice.set("open_lev", Value(30));
    replaceTable("BRStatic2", dice);
    // The role has no record: level 1, below both.
    base::FeatureLinks::call("ActionCtrl.openFirecrackerPanel", {Value(true)});
    EXPECT_EQ(lastToast(), "30级开启");
    ctrl().openSkyTreasurePanel();
    // The level stands inside markup in this toast, so the check starts at the end of the number
    // and leaves the digits out.
    EXPECT_NE(lastToast().find("级</div>开启，请努力升级！"), std::string::npos) << lastToast();
    EXPECT_EQ(takeOpened(), 0);
    EXPECT_FALSE(showsNode("sky_treasure_panel"));
}

TEST_F(OpenersTest, CallersNameTheGroupOfTheEventWindow) {
    // Through the link the group arrives as the text KaiFu and the second argument is left nil, so
    // the third, the bid, keeps its place. The request of type 2 shows that the text was turned
    // into the group.
    base::FeatureLinks::call("ActionCtrl.openMainPanel", {Value("KaiFu"), Value(), Value(91013)});
    play(R"([{"expect": 16601, "fields": {"type": 2}},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 91013, "panel_type": 1}]}}])");
    EXPECT_TRUE(ctrl().getMainPanel()->isOpen());
    EXPECT_EQ(ctrl().getData().getCurActionId(), game::ActionIDConstants::KaiFu);
    ctrl().closePanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
}

}  // namespace
