#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "config/holiday_tables.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/call_record.h"
#include "engine/platform/device_services.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_panel.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_nodes.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/lottery/action_lottery_panel.h"
#include "game/action/skypresent/sky_present_ctrl.h"
#include "game/action/skypresent/sky_present_panel.h"
#include "game/activity/activity_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/dailygoal/goal_ctrl.h"
#include "game/dailygoal/view/goal_main_panel.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/dailysign/res_download_ngr.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using testing_support::record;

class ActivityDispatchTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        login();
        calls.clear();
    }
    // The calls one touch of `name` makes, its links recorded answering nil.
    std::vector<std::string> touch(const std::string& name, std::vector<std::string> links) {
        for (const auto& l : links)
            recordLink(l.substr(0, l.find(' ')));
        calls.clear();
        ctrl().funHandler(name);
        return calls;
    }
    // The group of every event window asked for (16601) since the last look.
    std::vector<int64_t> groupsAsked() {
        std::vector<int64_t> out = sentField(16601, "type");
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(groupsSeen));
        groupsSeen += out.size();
        return out;
    }
    size_t groupsSeen = 0;
    // The goal window's opening wishes ("page day group"), "" while it is closed.
    static std::string goalWishes() {
        const game::GoalMainPanel* panel = game::GoalCtrl::getInstance().getPanel();
        return panel && panel->isOpen() ? panel->wishes() : "";
    }
    // The welfare window's tab after a frame, "" while it is closed.
    std::string welfareTab() {
        play(R"([{"wait": 0.05}])");
        const game::DailySignView* view = game::DailySignCtrl::getInstance().getView();
        return view && view->isOpen() ? view->selectedTab().value_or("") : "";
    }
    static bool arenaOpen() {
        const auto& view = game::TrophyArenaCtrl::getInstance().getView();
        return view && view->isOpen();
    }
};

TEST_F(ActivityDispatchTest, EveryNameOfTheTableHasItsEntry) {
    EXPECT_EQ(game::ActivityCtrl::dispatchCount(), 137u);
}

TEST_F(ActivityDispatchTest, EachEntryCallsItsOperationWithItsArguments) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"mall", {"ShopCtrl.openView WEEKDAY"}},
        {"xg", {"ShopCtrl.openView WEEKDAY"}},
        {"race", {"RaceCtrl.gotoReadyScene 1", "RaceCtrl.openMainPanel true"}},
        {"auction", {"MarketCtrl.openView AUCTION"}},
        {"flower", {"RankCtrl.openMainView LocalRank 403"}},
        {"endless", {"MissionUtil.moveToNpc 10041"}},
        {"peach", {"MissionUtil.gotoSkyScene 10201"}},
        {"fatestone_gift", {"FlyUpCtrl.openNewGiftPanel FateStone"}},
        {"gold_race3", {"GoldRaceCtrl.openGoldRaceDescPanel true"}},
        {"gold_race2", {"GoldRaceCtrl.send21702"}},
        {"killinggame", {"KillingGameCtrl.openMainUI true"}},
        {"huoli_exchange", {"HuolishengchanView.open"}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(touch(name, expected), expected) << name;
    EXPECT_TRUE(touch("30", {}).empty()) << "no entry: nothing";
    EXPECT_TRUE(touch("sign", {}).empty());
}

// The quiz entries ask the quiz for its window, the goal entries open the goal window on their
// page and day, the welfare entries the welfare window on their tab.
TEST_F(ActivityDispatchTest, TheQuizGoalAndWelfareEntriesOpenTheirOwners) {
    ctrl().funHandler("answer");
    ctrl().funHandler("dati");
    drain();
    EXPECT_EQ(sentCount(16101), 2u);
    for (const auto& [name, wishes] :
         {std::pair{"qitianmubiao", "1 7 nil"}, std::pair{"shisitianmubiao", "2 14 nil"}}) {
        ctrl().funHandler(name);
        EXPECT_EQ(goalWishes(), wishes) << name;
    }
    // A build that downloads its resources shows the download tab (decided at the window's
    // first opening).
    auto& downloads = game::ResDownloadNgr::getInstance();
    downloads.setRequireResNew(true);
    ctrl().funHandler("resload");
    EXPECT_EQ(welfareTab(), "load_assets");
    game::DailySignCtrl::getInstance().closeView();
    play(R"([{"wait": 0.1}])");
    downloads.reset();
    ctrl().funHandler("online_gift");
    EXPECT_EQ(welfareTab(), "online_gift");
}

// The honour, recharge, daily and devil-train entries open their windows.
TEST_F(ActivityDispatchTest, TheHonourRechargeDailyAndTrainEntriesOpenTheirWindows) {
    ctrl().funHandler("ph");
    const game::AchievePanel* honour = game::AchieveCtrl::getInstance().getView();
    EXPECT_TRUE(honour && honour->isOpen());
    ctrl().funHandler("103");
    const auto recharge = game::ChongzhiCtrl::getInstance().getChongzhiPanel();
    EXPECT_TRUE(recharge->isOpen());
    ASSERT_NE(recharge->shownPage(), nullptr);
    EXPECT_EQ(recharge->shownPage(), recharge->getViewByName("recharge")) << "a page without a tab";
    ctrl().funHandler("richang_limit");
    const game::DailyPanel* daily = game::DailyCtrl::getInstance().getView();
    ASSERT_TRUE(daily && daily->isOpen());
    EXPECT_EQ(daily->currentTab(), 2) << "the timed activities";
    // The devil train opens from its level on.
    ctrl().funHandler("deviltrain2");
    EXPECT_EQ(lastToast(), "需要105级才可参加~请努力升级哟~");
    auto& train = game::DevilTrainCtrl::getInstance();
    EXPECT_FALSE(train.hasMainPanel() && train.getMainPanel().isOpen());
    levelUp(105);
    ctrl().funHandler("deviltrain2");
    EXPECT_TRUE(train.hasMainPanel() && train.getMainPanel().isOpen());
}

// The timed-event entries open their windows on the screen.
TEST_F(ActivityDispatchTest, TheEventEntriesOpenTheirWindows) {
    // The crowd treasure opens on its first page (the order view), the lottery on its first tag.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"yiyuanduobao", "treasure_view"},
        {"action_lottery", "page1"},
        {"travel_shop", "travel_shop_view"},
        {"skytreasure", "sky_treasure_panel"},
    };
    for (const auto& [name, node] : cases) {
        EXPECT_FALSE(action_testing::showsNode(node)) << name;
        ctrl().funHandler(name);
        EXPECT_TRUE(action_testing::showsNode(node)) << name;
    }
}

// The event entries ask the timed-event controller for their group's window (16601), the
// exchange shops for the record of the bid the activity state gave (16603).
TEST_F(ActivityDispatchTest, EventEntriesOpenTheirGroupsWindow) {
    for (const char* name : {"6", "11", "hefu", "recruit", "actionrank"})
        ctrl().funHandler(name);
    EXPECT_EQ(groupsAsked(), (std::vector<int64_t>{1, 2, 3, 4, 2}));

    testing_support::LogCapture log;
    ctrl().funHandler("duihuan");
    EXPECT_TRUE(sentField(16603, "bid").empty()) << "no exchange event given yet";
    EXPECT_TRUE(log.contains("exchange"));
    push(20, 1, {4321});
    push(21, 1, {4322});
    ctrl().funHandler("duihuan");
    ctrl().funHandler("yunyingduihuan");
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{4321, 4322}));
}

TEST_F(ActivityDispatchTest, TheHalloweenAndSkyTreasureIconsGoToTheEventController) {
    // Halloween walks to one of the event's maps (the pick between them is random).
    recordLink("MissionUtil.gotoTarget");
    ctrl().funHandler("halloween");
    const std::vector<std::string> walks = callsOf("MissionUtil.gotoTarget");
    if (config::halloweenTargetMap(-1, 0) > 0) {
        ASSERT_EQ(walks.size(), 1u);
        EXPECT_EQ(walks[0].rfind("MissionUtil.gotoTarget POINT ", 0), 0u) << walks[0];
    } else {
        EXPECT_TRUE(walks.empty());
    }
    // The sky treasure's touch marks its red dot as seen in the event store.
    game::ActionCtrl::getInstance().getData().setShowSkyTreasureRedPoint(false);
    ctrl().funHandler("skytreasure");
    EXPECT_TRUE(game::ActionCtrl::getInstance().getData().isShowSkyTreasureRedPoint());
}

TEST_F(ActivityDispatchTest, HolidayChoicesFollowTheOpenStates) {
    openHolidays({95026, 1018});
    ctrl().funHandler("33");
    ctrl().funHandler("34");
    ctrl().funHandler("73");
    ctrl().funHandler("hfsc");
    EXPECT_EQ(groupsAsked(), (std::vector<int64_t>{2, 1, 1, 3}));
    ctrl().funHandler("first_charge");
    EXPECT_EQ(sentField(16603, "bid"), std::vector<int64_t>{91020});
    ctrl().funHandler("czphb");
    EXPECT_EQ(lastToast(), "活动未开启~");
    ctrl().funHandler("xfphb");
    EXPECT_TRUE(calls.empty());
    openHolidays({1020, 91018, 7043, 97044});
    ctrl().funHandler("hfsc");
    EXPECT_EQ(groupsAsked(), std::vector<int64_t>{3});
    ctrl().funHandler("czphb");
    ctrl().funHandler("xfphb");
    // The ranking windows ask for their own event's record as they open.
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{91020, 7043, 97044}));
}

TEST_F(ActivityDispatchTest, GuardsAndToastsOfTheEntries) {
    levelUp(29);
    const size_t asked = sentCount(11300);
    ctrl().funHandler("arena");
    EXPECT_EQ(lastToast(), "竞技场30级开放，赶紧努力升级啦！");
    EXPECT_FALSE(arenaOpen());
    levelUp(30);
    EXPECT_EQ(sentCount(11300), asked);
    ctrl().funHandler("arena");
    EXPECT_TRUE(arenaOpen());
    drain();
    EXPECT_EQ(sentCount(11300), asked + 1);

    // The friend-back feature is not built: its answer is given here. Its tabs open at 58.
    levelUp(60);
    recordLink("FriendBackModel.isBackOpen", Value(false));
    ctrl().funHandler("zhaomu");
    EXPECT_EQ(welfareTab(), "friendCall");
    game::DailySignCtrl::getInstance().closeView();
    ctrl().funHandler("huigui");
    EXPECT_EQ(lastToast(), "回归资格已过期");
    EXPECT_EQ(welfareTab(), "");
    recordLink("FriendBackModel.isBackOpen", Value(true));
    ctrl().funHandler("zhaomu");
    EXPECT_EQ(lastToast(), "招募资格已过期");
    EXPECT_EQ(welfareTab(), "");
    ctrl().funHandler("huigui");
    EXPECT_EQ(welfareTab(), "friendBack");
    game::DailySignCtrl::getInstance().closeView();

    // The daily recharge window is not built: its link is recorded. Before the first 17100
    // there is no recharge day, and the goals open.
    recordLink("RechargeDailyCtrl.openView");
    ctrl().funHandler("mrcz");
    EXPECT_EQ(goalWishes(), "nil nil nil");
    game::GoalCtrl::getInstance().getPanel()->close();
    play(R"([{"wait": 0.05}])");
    play(R"([{"send": 17100, "fields": {"day": 15, "gold_num": 0, "type_list": []}}])");
    ctrl().funHandler("mrcz");
    EXPECT_EQ(goalWishes(), "");
    EXPECT_EQ(callsOf("RechargeDailyCtrl").size(), 1u);

    // The level-10 gift's offer runs: the level-gift entry opens its tab.
    play(R"([{"send": 10527, "fields": {"state_list": [{"lev": 10, "flag": 0, "time": )" +
         std::to_string(static_cast<int64_t>(now()) + 3600) + "}]}}]");
    ctrl().funHandler("levLimitGift");
    EXPECT_EQ(welfareTab(), "lev_gift");
}

TEST_F(ActivityDispatchTest, TheGuildSceneIsEnteredOnlyByMembers) {
    recordLink("GuildFuBen.enter", Value(1));
    ctrl().funHandler("qiangdao");
    EXPECT_EQ(lastToast(), "您还没有帮派");
    ctrl().funHandler("hotspring");
    EXPECT_EQ(sentCount(13536), 0u);
    common::GameData::getInstance().getRoleVo().set("gid", Value(9));
    ctrl().funHandler("qiangdao");
    ctrl().funHandler("hotspring");
    enterMap(3001);  // the guild scene
    ctrl().funHandler("hotspring");
    play(R"([{"expect": 13536, "fields": {"type": 1}}])");
    drain();
    EXPECT_EQ(sentCount(13536), 2u);
}

TEST_F(ActivityDispatchTest, RedDotsGoAfterTheirWindowsOpenAndTapsClearThemAfterTheEntry) {
    recordLink("GodWarCtrl.openPanelByName");
    show(ActivityTest::icon("godwar", {{"effect", Value(true)}}));
    ctrl().funHandler("godwar");
    EXPECT_FALSE(item("godwar")->isShowTishi());
    ctrl().funHandler("gradebreak");  // absent icon: nothing

    // The tap opens the window, which asks for its event, and removes the dot after it.
    show(ActivityTest::icon("skypresent", {{"effect", Value(true)}}));
    play(R"([{"wait": 0.1}])");
    ASSERT_TRUE(item("skypresent")->isShowTishi());
    engine::EventDispatcher::getInstance().tap(
        item("skypresent")->root_wnd->convertToWorldSpace({40, 60}));
    EXPECT_TRUE(game::SkyPresentCtrl::getInstance().getPanel()->isOpen());
    EXPECT_EQ(sentField(16603, "bid").size(), 1u);
    EXPECT_FALSE(item("skypresent")->isShowTishi());
    EXPECT_FALSE(item("skypresent")->isShowGlow());
}

// A full-screen window hides the bar while it is open and gives it back as it closes, each time
// it is opened; a framed one among them too (the frame's cover and the full screen's are one).
TEST_F(ActivityDispatchTest, AFullScreenWindowGivesTheBarBackWhenItCloses) {
    const auto barShown = [this] {
        return bar().rightRoot()->isVisible() && bar().staticRoot()->isVisible();
    };
    using Window = std::function<base::BaseView*()>;
    const std::vector<std::pair<const char*, Window>> cases = {
        {"breakeggs", [] { return game::ActionCtrl::getInstance().getBreakEggsPanel().get(); }},
        {"golden_tower",
         [] { return game::ActionCtrl::getInstance().getFirecrackerPanel().get(); }},
        {"action_lottery", [] { return game::ActionCtrl::getInstance().getLotteryPanel().get(); }},
        {"reward", [] { return game::DailySignCtrl::getInstance().getView(); }},
        {"dailygoal", [] { return game::GoalCtrl::getInstance().getPanel(); }},
    };
    ASSERT_TRUE(barShown());
    for (const auto& [icon, window] : cases) {
        SCOPED_TRACE(icon);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            ctrl().funHandler(icon);
            base::BaseView* open = window();
            ASSERT_TRUE(open && open->isOpen());
            ASSERT_TRUE(open->is_full_screen);
            EXPECT_FALSE(barShown()) << "covered while the window is open";
            open->close();
            play(R"([{"wait": 0.1}])");
            EXPECT_FALSE(open->isOpen());
            EXPECT_TRUE(barShown()) << "given back as the window closed";
        }
    }
}

TEST_F(ActivityDispatchTest, TheNativeEntriesCallTheDeviceWhenItOffers) {
    auto* device = engine::HeadlessDeviceServices::active();
    ASSERT_NE(device, nullptr);
    const size_t before = engine::CallRecord::count("device.genericCall");
    device->setOffered(engine::DeviceServices::Service::GenericCall, false);
    ctrl().funHandler("gameforum");
    EXPECT_EQ(engine::CallRecord::count("device.genericCall"), before);
    device->setOffered(engine::DeviceServices::Service::GenericCall, true);
    ctrl().funHandler("gameforum");
    EXPECT_EQ(engine::CallRecord::count("device.genericCall"), before + 1);
}

TEST_F(ActivityDispatchTest, TheExitIconLeavesByTheScene) {
    recordLink("GuildFuBen.exit", Value(2));
    enterMap(3001);
    ctrl().funHandler("exit");
    play(R"([{"expect": 13536, "fields": {"type": 2}}])");
    // In the contest's fighting scene the contest asks before it lets the player go.
    enterMap(12001);
    ctrl().funHandler("exit");
    const std::string screen =
        engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
    EXPECT_NE(screen.find("您是否确定退出活动"), std::string::npos);
}

TEST_F(ActivityDispatchTest, ChatLinksReachTheDispatchThroughItsLink) {
    base::FeatureLinks::call("ActivityCtrl.funHandler", {Value("arena")});
    EXPECT_TRUE(arenaOpen());
}

}  // namespace
