// The boss bar, the sworn dungeon, the escort and peak-war results and the battle watch.
#include <gtest/gtest.h>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/global_constants.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/game_events.h"
#include "services/global_event.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

class HooksModesTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        for (const char* link : {"SwornSideUI.new", "SwornSideUI.onDataUpdate",
                                 "EscortAccPanel.new", "EscortAccPanel.onDataUpdate",
                                 "PeakWarCtrl.on18805", "PeakWarCtrl.analysePeakResult"})
            recordLink(link);
    }
    void finishDisplayCloses() {
        battle.show_finish_ui = false;
        services::GlobalEvent::getInstance().Fire(game::EventId::BATTLE_FINISH_UI_CLOSE);
    }
};

constexpr const char* kPeak = R"([{"send": 18805, "fields": {"code": 1, "msg": "胜利",
    "battle_role": [{"name": "a"}, {"name": "b"}]}}])";

TEST_F(HooksModesTest, BossBarMarksKillsOnlyAfterItsList) {
    play(R"([{"send": 13041, "fields": {"mon_bid": 5}}])");
    EXPECT_FALSE(ctrl.boss_ui);
    play(R"([{"send": 13040, "fields": {"Bid": 30001, "MonList": [{"mon_bid": 5, "status": 0},
               {"mon_bid": 6, "status": 0}]}},
             {"send": 13041, "fields": {"mon_bid": 5}}])");
    ASSERT_TRUE(ctrl.boss_ui);
    EXPECT_TRUE(ctrl.boss_ui->getHead(5)->getIsDie());
    EXPECT_FALSE(ctrl.boss_ui->getHead(6)->getIsDie());
    EXPECT_EQ(ctrl.dung_bid, 30001);
    const double x = ctrl.boss_ui->getPositionX();
    ctrl.openBossUI(false);
    EXPECT_FALSE(ctrl.boss_ui);
    play(R"([{"send": 13041, "fields": {"mon_bid": 5}}])");
    EXPECT_FALSE(ctrl.boss_ui);

    // In the newcomer dungeon the bar stands 100 further right.
    ctrl.setDungBid(10001);
    play(R"([{"send": 13040, "fields": {"Bid": 10001, "MonList": []}}])");
    EXPECT_DOUBLE_EQ(ctrl.boss_ui->getPositionX(), x + 100);
}

TEST_F(HooksModesTest, SwornFloorsOnlyInsideADungeon) {
    enterMap(1001);
    ctrl.setDungBid(30002);
    const char* floor = R"([{"send": 13088, "fields": {"dung_bid": 20100, "floor": 2}}])";
    play(floor);
    EXPECT_TRUE(callsOf("SwornSideUI.new").empty());
    EXPECT_EQ(ctrl.dung_bid, 30002);
    enterMap(5001);
    play(floor);
    play(floor);
    EXPECT_EQ(callsOf("SwornSideUI.new").size(), 1u);
    EXPECT_EQ(callsOf("SwornSideUI.onDataUpdate").size(), 2u);
    EXPECT_EQ(ctrl.dung_bid, 20100);
    ctrl.sender19501();
    play(R"([{"expect": 19501}])");
}

TEST_F(HooksModesTest, EscortAndPeakWarResultsWaitInOrderForTheFinishDisplay) {
    battle.show_finish_ui = true;
    play(R"([{"send": 19804, "fields": {"floor": 1, "score": 10}},
             {"send": 19804, "fields": {"floor": 2, "score": 20}}])");
    play(kPeak);
    EXPECT_TRUE(callsOf("EscortAccPanel.onDataUpdate").empty());
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 1u) << "the peak war always sees it first";
    EXPECT_TRUE(callsOf("PeakWarCtrl.analysePeakResult").empty());
    finishDisplayCloses();
    EXPECT_EQ(callsOf("EscortAccPanel.new").size(), 1u) << "one overlay, handed both records";
    EXPECT_EQ(callsOf("EscortAccPanel.onDataUpdate").size(), 2u);
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 2u);
    EXPECT_EQ(callsOf("PeakWarCtrl.analysePeakResult").size(), 1u);

    // The overlay hid the main screen's layers while it stood; closing shows them again.
    auto& consts = common::GlobalConstants::getInstance();
    EXPECT_EQ(consts.backviewnum__, 1);
    ctrl.openEscortAccUI(false);
    ctrl.openEscortAccUI(false);
    EXPECT_EQ(consts.backviewnum__, 0);

    // One fighter: the peak war alone hears of it.
    play(R"([{"send": 18805, "fields": {"code": 1, "msg": "", "battle_role": [{"name": "a"}]}}])");
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 3u);
    EXPECT_EQ(callsOf("PeakWarCtrl.analysePeakResult").size(), 1u);
}

TEST_F(HooksModesTest, ASuccessfulWatchClosesTheOpenWindows) {
    int closes = 0;
    services::GlobalEvent::getInstance().Bind(base::BaseView::CLOSE_OTHER_VIEW,
                                              [&closes](const auto&) { ++closes; });
    ctrl.randomSeeBattle();
    play(R"([{"expect": 17313}, {"send": 17313, "fields": {"code": 0, "msg": "没有战斗"}},
             {"send": 17313, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(closes, 1);
}

}  // namespace
