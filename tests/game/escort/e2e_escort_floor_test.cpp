/*
 * Plays one escort run from end to end: activity hub, lobby, dungeon floor, settlement overlay and
 * exit. The steps depend on one another, since each stage starts from the map and windows the
 * previous one left. In the scripts "expect" entries stand for requests the client must have made,
 * and "send" entries feed the server's messages back. Map changes come as 10200 messages, and they
 * decide whether the hub icon, lobby and side bar are present.
 */
#include <gtest/gtest.h>

#include "game/activity/activity_ctrl.h"
#include "game/dungeon/escort/escort_const.h"
#include "game/dungeon/escort/view/escort_acc_panel.h"
#include "game/dungeon/escort/view/escort_joinui.h"
#include "game/dungeon/escort/view/escort_main_panel.h"
#include "game/dungeon/escort/view/escort_sideui.h"
#include "game/escort/escort_fixture.h"
#include "game/mission/mission_ctrl.h"

namespace escort_testing {
namespace {

using engine::Value;

class EscortFloorTest : public EscortTest {};

// One run as the server plays it: the hub, the lobby, a floor with attacks and talk, the floor
// victory, the settlement and the way out.
TEST_F(EscortFloorTest, AFloorFromTheHubToTheSettlement) {
    // Tracing starts before the run, so the later check sees the full list of these events.
    trace(game::EscortEvents::BloodLess);
    setRole("lev", Value(85));
    game::ActivityCtrl& hub = game::ActivityCtrl::getInstance();
    hub.openView();
    hub.funHandler("outofsky");
    play(R"([{"expect": 19800},
             {"send": 19800, "fields": {"code": 1, "msg": ""}},
             {"send": 10200, "fields": {"code": 1, "bid": 41000}}])");
    EXPECT_FALSE(hub.getActivityItem("outofsky")) << "no entry icon inside the hub";

    escort().openMainUI(true);
    play(R"([{"expect": 19807, "fields": {"ord": 1, "len": 5}}, {"expect": 19802},
             {"send": 19802, "fields": {"code": 1, "msg": "", "score": 420, "rank": 2}},
             {"send": 19807, "fields": {"ord": 1, "len": 5, "rank_list": [)" +
         rows(5, 2) + "]}}]");
    escort().mainPanel()->content()->onJoinDung();
    play(R"([{"expect": 13000, "fields": {"dung_bid": 65000}},
             {"send": 10200, "fields": {"code": 1, "bid": 23500}}])");
    EXPECT_FALSE(escort().mainPanel()->isOpen()) << "the lobby closes in the dungeon";
    ASSERT_TRUE(escort().sideBar());

    monX[900] = 41;
    play("[" + sideStep(1, 500, 500, 0) + R"(,
             {"send": 19805, "fields": {"state": 2, "hp": 450, "del_hp": 50}},
             {"send": 19806, "fields": {"mon_id": 900, "msg": "<div fontcolor=#ff0000>救我"}}])");
    advance(3);
    auto bar = escort().sideBar();
    // 450 and 50 are the hp and del_hp of the 19805 message; that message has no monster id, so
    // 900 has to come from elsewhere in the client's state.
    EXPECT_EQ(traced(game::EscortEvents::BloodLess), (std::vector<std::string>{"900 450 50"}));
    EXPECT_EQ(textOf(bar, "floor_name"), "梦境一层");
    EXPECT_EQ(labelOn(game::MissionCtrl::kBannerName), "唐僧开始前进，赶紧跟上吧！")
        << "the countdown ended";
    EXPECT_EQ(callsOf("StoryView.showBubble").size(), 1u);
    play("[" + sideStep(1, 450, 500, 30) + "]");
    // 450 of 500 hp is 90%; the pair below holds the score, 30, and then the hp.
    EXPECT_EQ(textOf(bar, "hp_percent"), "90%");
    EXPECT_EQ(model().getScore(), (std::pair<int64_t, int64_t>{30, 450}));

    play(R"([{"send": 19804, "fields": {"floor": 1, "hp": 0, "hp_max": 500, "score": 55,
               "rank": 2, "rank_list": [)" +
         rows(5, 2) + "]}}]");
    // Null when no settlement overlay is up, which the assertion catches.
    auto acc =
        std::dynamic_pointer_cast<game::EscortAccPanel>(ctrl.escortAccUi.toObject<engine::Node>());
    ASSERT_TRUE(acc);
    advance(0.2);
    EXPECT_EQ(acc->ownPlace(), 2);
    acc->onExitTouched();
    play(R"([{"expect": 13001}, {"send": 10200, "fields": {"code": 1, "bid": 41000}}])");
    // Back on map 41000 the side bar and its data are gone, but the entry icon stays hidden
    // because this is still the hub.
    EXPECT_FALSE(escort().sideBar());
    EXPECT_FALSE(model().getSideData());
    EXPECT_TRUE(hub.getActivityItem("outofsky") == nullptr);

    // Leaving the hub is a separate request, and the icon returns once map 1001 is entered.
    escort().exitScene();
    play(R"([{"expect": 19801}, {"send": 19801, "fields": {"code": 1, "msg": "已离开"}},
             {"send": 10200, "fields": {"code": 1, "bid": 1001}}])");
    EXPECT_EQ(lastToast(), "已离开");
    EXPECT_TRUE(hub.getActivityItem("outofsky")) << "the icon is back outside the hub";
}

}  // namespace
}  // namespace escort_testing
