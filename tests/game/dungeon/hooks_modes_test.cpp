// The boss bar, the sworn dungeon, the escort and peak-war results and the battle watch.
#include <gtest/gtest.h>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/escort/view/escort_acc_panel.h"
#include "game/dungeon/sworn/sworn_side_ui.h"
#include "game/dungeon/ui/fb_boss_head_ui.h"
#include "game/dungeon/ui/fb_boss_ui.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;

// Plays server messages into the dungeon controller and checks which windows, layers and recorded
// calls follow. The base fixture supplies the controller, the battle and the message player, and
// its SetUp has to run before the links are recorded. Results that arrive during a fight's finish
// display are held back, so those tests first bring a fight to its result and then let the display
// close. Windows are found by their kind in a layer, which also shows how many of them stand at
// once.
class HooksModesTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // Calls to these two links are recorded, so the tests can count them with callsOf.
        for (const char* link : {"PeakWarCtrl.on18805", "PeakWarCtrl.analysePeakResult"})
            recordLink(link);
    }
    // The windows of one kind standing in a layer of the screen.
    static std::vector<engine::NodePtr> shown(services::ViewMgrTag tag, std::string_view kind) {
        std::vector<engine::NodePtr> found;
        // Only direct children of the layer are compared, so a window nested in another one is not
        // counted.
        for (const auto& child :
             services::ViewManager::getInstance().getLayerByTag(tag)->getChildren())
            if (child->kind() == kind) found.push_back(child);
        return found;
    }
    // A fight up to its result: its finish display is up.
    void fightUntilTheResult() {
        play(server_paths::fightBegins(7, "s1_3"));
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        ASSERT_TRUE(battle.show_finish_ui);
    }
    void finishDisplayCloses() {
        // Longer than the finish display stays up; the results held back behind it come out in
        // this time.
        run(1.2);
        ASSERT_FALSE(battle.show_finish_ui);
    }
};

// Two fighters in battle_role: this number decides whether the result is also analysed, as the
// last part of the escort test shows with one fighter.
constexpr const char* kPeak = R"([{"send": 18805, "fields": {"code": 1, "msg": "胜利",
    "battle_role": [{"name": "a"}, {"name": "b"}]}}])";

TEST_F(HooksModesTest, BossBarMarksKillsOnlyAfterItsList) {
    // A kill that arrives before the list must not build a bar of its own.
    play(R"([{"send": 13041, "fields": {"mon_bid": 5}}])");
    EXPECT_FALSE(ctrl.boss_ui);
    play(R"([{"send": 13040, "fields": {"Bid": 30001, "MonList": [{"mon_bid": 5, "status": 0},
               {"mon_bid": 6, "status": 0}]}},
             {"send": 13041, "fields": {"mon_bid": 5}}])");
    ASSERT_TRUE(ctrl.boss_ui);
    EXPECT_TRUE(ctrl.boss_ui->getHead(5)->getIsDie());
    EXPECT_FALSE(ctrl.boss_ui->getHead(6)->getIsDie());
    EXPECT_EQ(ctrl.dung_bid, 30001);
    // Kept from the plain dungeon as the base for the newcomer dungeon's position below.
    const double x = ctrl.boss_ui->getPositionX();
    ctrl.openBossUI(false);
    EXPECT_FALSE(ctrl.boss_ui);
    // After the bar was closed, a late kill does not bring it back.
    play(R"([{"send": 13041, "fields": {"mon_bid": 5}}])");
    EXPECT_FALSE(ctrl.boss_ui);

    // In the newcomer dungeon the bar stands 100 further right.
    ctrl.setDungBid(10001);
    play(R"([{"send": 13040, "fields": {"Bid": 10001, "MonList": []}}])");
    // The list was empty here, and the bar is built all the same.
    EXPECT_DOUBLE_EQ(ctrl.boss_ui->getPositionX(), x + 100);
}

TEST_F(HooksModesTest, SwornFloorsOnlyInsideADungeon) {
    enterMap(1001);
    // A value unlike the floor's 20100, so the test can see whether a floor record changed it.
    ctrl.setDungBid(30002);
    // Builds the floor record with a given kill count, so that two records differ in nothing else.
    const auto floor = [](int kills) {
        return R"([{"send": 13088, "fields": {"dung_bid": 20100, "floor": 2, "MonList":
            [{"mon_bid": 1, "mon_kill_num": )" +
               std::to_string(kills) + R"(, "mon_max_num": 3}]}}])";
    };
    // On map 1001, outside the dungeons, the record is dropped whole: no bar appears and the
    // dungeon id stays 30002.
    play(floor(1));
    EXPECT_TRUE(shown(services::ViewMgrTag::UI_TAG, "SwornSideUI").empty());
    EXPECT_EQ(ctrl.dung_bid, 30002);
    enterMap(5001);
    // Two records for one floor: the second updates the bar that stands instead of adding another.
    play(floor(1));
    play(floor(2));
    const auto bars = shown(services::ViewMgrTag::UI_TAG, "SwornSideUI");
    ASSERT_EQ(bars.size(), 1u);
    const auto bar = std::dynamic_pointer_cast<game::SwornSideUI>(bars[0]);
    EXPECT_EQ(bar->description(), "请抓紧时间，分头击杀魔猴，引出猕猴王");
    EXPECT_NE(bar->target().find("2/3"), std::string::npos) << "the later floor record shows";
    EXPECT_EQ(ctrl.dung_bid, 20100);
    ctrl.sender19501();
    play(R"([{"expect": 19501}])");
}

TEST_F(HooksModesTest, EscortAndPeakWarResultsWaitInOrderForTheFinishDisplay) {
    fightUntilTheResult();
    // The scores 10 and 20 tell the two overlays apart when they show later.
    play(R"([{"send": 19804, "fields": {"floor": 1, "score": 10}},
             {"send": 19804, "fields": {"floor": 2, "score": 20}}])");
    play(kPeak);
    EXPECT_TRUE(shown(services::ViewMgrTag::TOP_TAG, "EscortAccPanel").empty());
    // The link hears of the message at its arrival, while the display still covers the screen;
    // only the analysis waits.
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 1u) << "the peak war always sees it first";
    EXPECT_TRUE(callsOf("PeakWarCtrl.analysePeakResult").empty());
    finishDisplayCloses();

    // Each result stands alone over the screen, in the order the server sent them; the
    // overlay hides the main screen's layers while it stands, and its exit shows the next.
    auto& consts = common::GlobalConstants::getInstance();
    // Unless exactly one overlay stands, the count comes back as text, so a failure names it; the
    // same text serves at the end to prove that none is left.
    const auto overlayScore = [] {
        const auto overlays = shown(services::ViewMgrTag::TOP_TAG, "EscortAccPanel");
        if (overlays.size() != 1) return "overlays: " + std::to_string(overlays.size());
        const auto score = std::dynamic_pointer_cast<engine::TextAtlas>(
            overlays[0]->findDescendantByName("score"));
        return score ? score->getString() : std::string("no score");
    };
    const auto exitOverlay = [this] {
        // Needs an overlay on the screen: at(0) throws when there is none.
        const auto overlay = std::dynamic_pointer_cast<game::EscortAccPanel>(
            shown(services::ViewMgrTag::TOP_TAG, "EscortAccPanel").at(0));
        tap(overlay->exitButton()->getButton());
        run(0.1);
    };
    EXPECT_EQ(overlayScore(), "10");
    EXPECT_EQ(consts.backviewnum__, 1);
    EXPECT_TRUE(callsOf("PeakWarCtrl.analysePeakResult").empty());
    exitOverlay();
    EXPECT_EQ(overlayScore(), "20");
    // Still 1 and not 2: the first overlay gave its count back before the second took one.
    EXPECT_EQ(consts.backviewnum__, 1);
    // The peak war result came third, so it waits behind both escort results.
    EXPECT_TRUE(callsOf("PeakWarCtrl.analysePeakResult").empty());
    exitOverlay();
    EXPECT_EQ(overlayScore(), "overlays: 0");
    EXPECT_EQ(consts.backviewnum__, 0);
    // One message, two calls: the first at its arrival, the second when its turn in the queue
    // came, now together with the analysis.
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 2u);
    EXPECT_EQ(callsOf("PeakWarCtrl.analysePeakResult").size(), 1u);

    // One fighter: the peak war alone hears of it.
    play(R"([{"send": 18805, "fields": {"code": 1, "msg": "", "battle_role": [{"name": "a"}]}}])");
    // The count goes from 2 to 3 with one call, and the analysis stays at 1.
    EXPECT_EQ(callsOf("PeakWarCtrl.on18805").size(), 3u);
    EXPECT_EQ(callsOf("PeakWarCtrl.analysePeakResult").size(), 1u);
}

TEST_F(HooksModesTest, ASuccessfulWatchClosesTheOpenWindows) {
    int closes = 0;
    services::GlobalEvent::getInstance().Bind(base::BaseView::CLOSE_OTHER_VIEW,
                                              [&closes](const auto&) { ++closes; });
    ctrl.randomSeeBattle();
    // The refusal with code 0 comes first and must close nothing; a single close in the end
    // belongs to the answer with code 1.
    play(R"([{"expect": 17313}, {"send": 17313, "fields": {"code": 0, "msg": "没有战斗"}},
             {"send": 17313, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(closes, 1);
}

}  // namespace
