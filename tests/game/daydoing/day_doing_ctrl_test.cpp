/*
 * Tests the daily-task controller by what it turns server answers into, and the task row by what
 * it shows and where a touch leads. Answers become named events collected in traced, failures
 * become toasts, and the icon's red dot follows scene starts and pushes. Some answers do not say
 * which request they belong to, so several tests check that the controller pairs them in the order
 * sent. The login fires events of its own, which is why the event tests clear traced after it.
 */
#include <gtest/gtest.h>

#include "common/common_background.h"
#include "config/config_color.h"
#include "engine/core/node.h"
#include "engine/text/label.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/daydoing/day_doing_cell.h"
#include "game/daydoing/daydoing_fixture.h"
#include "game/paid_requests.h"
#include "game/window_stand_in.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace daydoing_testing {
namespace {

using engine::Value;
using testing_support::record;
using Lines = std::vector<std::string>;

class DayDoingCtrlTest : public DayDoingTest {
  protected:
    // Null while the activity bar has no such icon, as after a login at level 10.
    std::shared_ptr<game::ActivityItem> icon() {
        return game::ActivityCtrl::getInstance().getActivityItem("daydoing");
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // The window is made just by the row tests, hence the check. It is taken off the scene
        // after the check for open screens and before the base fixture takes down the rest.
        if (window) window->removeFromParent();
        DayDoingTest::TearDown();
    }
    // Where the must-do window's list holds its rows: the window's frame on the screen.
    engine::NodePtr rowHost() {
        // Kept in the member so that TearDown can remove it; a test calls this once.
        window = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
        return testing_support::windowPageHost(window);
    }
    engine::LayoutPtr window;
};

TEST_F(DayDoingCtrlTest, EveryAnswerBecomesItsEventAndOnlySuccessesOfClaimAndFind) {
    login();
    traced.clear();
    play(R"([{"send": 14103, "fields": {"lev": 3, "exp": 10, "add_exp": 5, "reward_flag": 0,
                                        "list": [{"id": 1, "num": 2}]}},
             {"send": 14104, "fields": {"code": 0, "msg": "尚未解封"}},
             {"send": 14104, "fields": {"code": 1, "msg": "领取成功"}},
             {"send": 14105, "fields": {"code": 0, "msg": "经验不足", "lev": 3, "exp": 10}},
             {"send": 14105, "fields": {"code": 1, "msg": "", "lev": 4, "exp": 0}},
             {"send": 14107, "fields": {"list": [{"id": 1, "num": 3}]}}])");
    // Six answers give five events: the refused 14104 leaves just its message, while a refused
    // 14105 still fires LevelUp, so the listener has to read the code.
    EXPECT_EQ(traced, (Lines{"GetData", "ExReward", "LevelUp", "LevelUp", "FindData"}));
    EXPECT_EQ(payloads[3]["code"].toInt(), 1) << "the window tells success from failure";
    const Lines shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "尚未解封"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "经验不足"), shown.end());
}

// The find-back answer carries the type of the request, each way round.
TEST_F(DayDoingCtrlTest, TheFindBackAnswerCarriesTheTypeOfItsRequest) {
    login();
    traced.clear();
    // A find-back spends ingots: it goes out as the window's tap sends it, one at a time.
    const auto find = [&](int64_t type, int64_t id) {
        return game::PaidRequests::getInstance().run(14108,
                                                     [&] { return ctrl().sender14108(type, id); });
    };
    EXPECT_TRUE(find(0, 2));
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{2}));
    // The answer has no type field, so the type 0 in the event can come just from the remembered
    // request.
    play(R"([{"send": 14108, "fields": {"code": 1, "msg": "找回成功", "list": [{"id": 2}]}}])");
    EXPECT_TRUE(find(1, 0));
    EXPECT_FALSE(find(0, 0)) << "the previous one waits";
    play(R"([{"send": 14108, "fields": {"code": 1, "msg": "", "list": []}}])");
    EXPECT_TRUE(find(0, 0));
    // The refused call left no trace: three requests went out, not four.
    EXPECT_EQ(sentField(14108, "type"), (std::vector<int64_t>{0, 1, 0}));
    EXPECT_EQ(sentField(14108, "id"), (std::vector<int64_t>{2, 0, 0}));
    // Each answer is its own request's; one more is nobody's.
    play(R"([{"send": 14108, "fields": {"code": 0, "msg": "元宝不足", "list": []}},
             {"send": 14108, "fields": {"code": 1, "msg": "", "list": []}}])");
    // Four answers give two events. The third is a failure and fires none, and the fourth has no
    // request left to belong to.
    EXPECT_EQ(traced, (Lines{"FindMission type 0", "FindMission type 1"}));
}

// Each answer carries the refresh mark of its own request; an answer nobody asked for, or one
// after the request went with its connection, carries none.
TEST_F(DayDoingCtrlTest, TheRefreshMarkGoesWithItsOwnRequest) {
    login();
    // The same text serves for each case and says nothing of a refresh, so the mark in an event
    // must come from the request.
    const char* answer = R"([{"send": 14103, "fields": {"lev": 1, "exp": 0, "add_exp": 0,
                                                       "reward_flag": 0, "list": []}}])";
    // The two mixed cases are mirror images: requests true, false must give the marked event
    // first, and false, true the marked one second. A single remembered flag would fail one of
    // them.
    struct Case {
        std::vector<bool> requests;
        bool reconnect;
        Lines events;
    } cases[] = {
        {{true}, false, {"GetData check"}},
        {{false}, false, {"GetData"}},
        {{true, false}, false, {"GetData check", "GetData"}},
        {{false, true}, false, {"GetData", "GetData check"}},
        {{true}, true, {"GetData"}},
    };
    for (const Case& c : cases) {
        traced.clear();
        for (bool check : c.requests)
            ctrl().sender14103(check);
        if (c.reconnect) {
            // Waits until the request has reached the server, so that the connection drops with
            // the request sent and unanswered.
            play(R"([{"expect": 14103}])");
            reconnect(false);
        }
        // One answer for each request. After a reconnect the answer meets no waiting request and
        // comes out as plain GetData.
        for (size_t i = 0; i < c.requests.size(); ++i)
            play(answer);
        EXPECT_EQ(traced, c.events);
    }
}

TEST_F(DayDoingCtrlTest, TheIconDotComesAtTheFirstStartAndOnPushesUntilTheWindowWasOpened) {
    login();
    ASSERT_TRUE(icon());
    EXPECT_TRUE(icon()->isShowTishi()) << "the first scene start";
    // Takes the dot of the first start away, so that a dot seen later must be a new one.
    icon()->removeParticle();
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 1, "y": 1,
                                        "map_id": 1001}}])");
    EXPECT_FALSE(icon()->isShowTishi()) << "later scene starts do nothing";
    play(R"([{"send": 14106, "fields": {"lev": 9}}])");
    EXPECT_TRUE(icon()->isShowTishi());
    ctrl().showRedPoint(false);
    EXPECT_FALSE(icon()->isShowTishi());
    // Set by hand in place of opening the window; from then on a push leaves the icon without a
    // dot.
    ctrl().isClickActivityItemState = true;
    play(R"([{"send": 14106, "fields": {"lev": 9}}])");
    EXPECT_FALSE(icon()->isShowTishi()) << "not again once the window was opened";
}

TEST_F(DayDoingCtrlTest, ABarWithoutTheIconAtTheFirstStartGetsNoDotUntilAPush) {
    login(10);
    EXPECT_FALSE(icon());
    // The first start counts as used although there was no icon to put a dot on, so the icon that
    // arrives at level 30 starts without one.
    EXPECT_TRUE(ctrl().is_login);
    // The icon comes with the level; the start is not tried again.
    play(R"([{"send": 10302, "fields": {"lev": 30}}])");
    ASSERT_TRUE(icon());
    EXPECT_FALSE(icon()->isShowTishi());
    play(R"([{"send": 14106, "fields": {"lev": 1}}])");
    EXPECT_TRUE(icon()->isShowTishi());
}

// ---- the task row

TEST_F(DayDoingCtrlTest, ARowShowsItsCountAndADoneRowIsGreyAndUntouchable) {
    login();
    const auto layer = rowHost();
    // Progress past the goal is cut to it: 12 of 10 reads "10/10", and like 10 of 10 it takes the
    // done colour 311 and refuses touches. Open rows use colour 310.
    struct Case {
        int64_t done, count;
        const char* text;
        int64_t colour;
        bool touchable;
    } cases[] = {{2, 10, "2/10", 310, true},
                 {10, 10, "10/10", 311, false},
                 {12, 10, "10/10", 311, false},
                 {0, 1, "0/1", 310, true}};
    for (const Case& c : cases) {
        const auto cell =
            game::DayDoingCell::create(layer, {0, 0}, taskRow(1, 208, c.done, c.count), nullptr, 1);
        const auto count = std::dynamic_pointer_cast<engine::Label>(
            cell->getSelf()->findDescendantByName("count"));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->getString(), c.text);
        EXPECT_EQ(count->getTextColor(), config::ConfigColor::labelColor(c.colour)) << c.text;
        EXPECT_EQ(cell->getSelf()->isTouchEnabled(), c.touchable) << c.text;
        // Removes the row before the next case puts its own at the same place.
        cell->destroy();
    }
}

TEST_F(DayDoingCtrlTest, AGuildTaskLeadsToTheGuildListWithoutAGuildAndToItsActivityWithOne) {
    login();
    // The jumps are recorded, so the test can tell which way a touch led.
    recordLink("GuildCtrl.openListsPanel");
    recordLink("MissionCtrl.gotoKillYao");
    recordLink("MissionCtrl.gotoHongChen");
    int closes = 0;
    services::GlobalEvent::getInstance().Bind(common::CommonBackground::CloseOtherPanel,
                                              [&](const services::EventArgs&) { ++closes; });
    const auto layer = rowHost();
    // Starts hidden, so that being visible after the touch shows that the row placed it.
    auto mark = engine::Node::create();
    layer->addChild(mark);
    mark->setVisible(false);
    const auto guild =
        game::DayDoingCell::create(layer, {13, 300}, taskRow(3, 205, 0, 3, 1), mark, 2);
    int hooked = 0;
    guild->addCallBackFun = [&] { ++hooked; };
    // Without a guild the touch still runs the hook and moves the mark, then shows the toast and
    // opens the guild list.
    guild->touchSelf();
    EXPECT_EQ(hooked, 1);
    EXPECT_TRUE(mark->isVisible());
    // The row stands at y 300, and 300 - 2 = 298.
    EXPECT_EQ(mark->getPosition().y, 298) << "2 below the row";
    EXPECT_EQ(lastToast(), "您还未加入帮会");
    EXPECT_EQ(callsOf("GuildCtrl.openListsPanel").size(), 1u);
    EXPECT_EQ(closes, 0) << "the must-do window stays";

    // The gid of 5 puts the role in a guild, so the next touch takes the other branch.
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30,
                                        "vip_lev": 2, "gid": 5, "gname": "青云"}}])");
    // Either recorded jump may answer the touch, so the total is compared; the guild list's own
    // count must stay at 1.
    const size_t before = calls.size();
    game::DayDoingCell::create(layer, {13, 300}, taskRow(1, 208, 0, 3, 1), mark, 2)->touchSelf();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(callsOf("GuildCtrl.openListsPanel").size(), 1u);
    EXPECT_GT(calls.size(), before) << "the activity's jump ran";
}

}  // namespace
}  // namespace daydoing_testing
