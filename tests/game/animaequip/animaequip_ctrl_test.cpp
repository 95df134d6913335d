/*
 * Drives the artifact's controller and model with played server messages and checks the requests,
 * toasts, link calls and events that follow. The artifact and the seat run on the same stage code
 * but keep separate state: the artifact's messages are 216xx, the seat's 208xx. Many tests
 * therefore also check that the other feature was left alone. The shared fixture supplies
 * record(), which plays a feature's record, shows(), which makes a feature the one on show, and
 * drain(), which is run before requests are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/battle/battle.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "support/log_capture.h"

namespace {

using chair_testing::StageTest;
using engine::Value;

// Adds the artifact's small tables and a two-scene map to the shared fixture. The base SetUp has
// to run first. Scene 1001 is an ordinary one for these tests, while 1005, with type 5, is where
// use of the artifact is refused.
class AnimaEquipCtrlTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
        replaceTable("Map", battle_testing::json(R"({"1001": {"type": 3}, "1005": {"type": 5}})"));
    }
    static game::AnimaEquipCtrl& anima() { return game::AnimaEquipCtrl::getInstance(); }
    static game::AnimaEquipModel& animaModel() { return game::AnimaEquipModel::getInstance(); }
    void enterScene(int64_t bid) {
        play(R"([{"send": 10200, "fields": {"code": 1, "bid": )" + std::to_string(bid) +
             R"(, "line_id": 1, "x": 1, "y": 1}}])");
    }
    const game::StageFeature& f = game::animaFeature();
};

// The artifact is on show before the first scene, so that start sends 21600. The second scene adds
// no request, which leaves exactly one.
TEST_F(AnimaEquipCtrlTest, TheFirstSceneStartAsksOnceWhileTheArtifactShows) {
    shows(f, true);
    play(server_paths::sceneEntered(1001));
    play(server_paths::sceneEntered(1005));
    drain();
    EXPECT_EQ(sent(21600).size(), 1u);
}

// The first start uses up the binding even when it asks nothing. Showing the artifact afterwards
// therefore brings no request at the second scene; had the binding stayed, one 21600 would be
// found here.
TEST_F(AnimaEquipCtrlTest, AHiddenArtifactIsNotAskedAndTheBindingEndsWithTheFirstStart) {
    play(server_paths::sceneEntered(1001));
    shows(f, true);
    play(server_paths::sceneEntered(1005));
    drain();
    EXPECT_TRUE(sent(21600).empty());
}

// The first record only sets stage 3 and opens no panel; the rise to 4 opens it once. The two
// scene links are recorded so that a call to them would show up in linkCalls, where only the panel
// may stand.
TEST_F(AnimaEquipCtrlTest, RecordsAndRisesTellNoSceneObjectAndSendNoShowRequest) {
    recordLink("SceneModel.getPlayer", Value(1));
    recordLink("SceneModel.checkUseChairTimer");
    recordLink("GuiderCtrl.showSurfacePanel");
    shows(f, true);
    record(f, R"({"stage": 3})");
    record(f, R"({"stage": 4})");
    drain();
    EXPECT_EQ(linkCalls, std::vector<std::string>{"GuiderCtrl.showSurfacePanel true Anima 4"});
    EXPECT_TRUE(sent(21609).empty());
    EXPECT_EQ(animaModel().getOwnState(), 4);
    EXPECT_EQ(game::ChairModel::getInstance().getOwnState(), 0) << "the seat keeps its own";
}

TEST_F(AnimaEquipCtrlTest, EveryShowAnswerSpeaksAndTakeOffHides) {
    enterScene(1001);
    // Both answers say flag 0 with a text, but only the artifact's text becomes a toast.
    play(R"([{"send": 21609, "fields": {"code": 1, "msg": "隐藏", "flag": 0}},
             {"send": 20809, "fields": {"code": 1, "msg": "离开", "flag": 0}}])");
    EXPECT_EQ(toasts, std::vector<std::string>{"隐藏"}) << "the seat's leave stays quiet here";
    recordLink("SceneModel.getMyPlayer", Value(1));
    recordLink("SceneModel.takeOffChair");
    // Taking off only sends 21609 with flag 0. The scene links are recorded just before, so the
    // empty list shows that the player object is not touched from here.
    anima().takeOff();
    play(R"([{"expect": 21609, "fields": {"flag": 0}}])");
    EXPECT_TRUE(linkCalls.empty());
}

TEST_F(AnimaEquipCtrlTest, OnlyKindFourteenShowsAndTheRideTestSpeaksOfTheArtifact) {
    shows(game::chairFeature(), true);
    EXPECT_FALSE(animaModel().isOn());
    shows(f, true);
    EXPECT_TRUE(animaModel().isOn());
    EXPECT_FALSE(game::ChairModel::getInstance().isOn());

    // Each refusal has to give its own toast, in this order. The battle test answers while
    // is_start is set; once it is cleared, scene 1005 is the reason. Stage 4 is the last in the
    // small tables, so a further rise is refused too.
    game::Battle::getInstance().is_start = true;
    EXPECT_FALSE(animaModel().isUseEnable(true));
    game::Battle::getInstance().is_start = false;
    game::Battle::getInstance().is_exit = true;
    enterScene(1005);
    EXPECT_FALSE(animaModel().isUseEnable(true));
    record(f, R"({"stage": 4})");
    EXPECT_FALSE(animaModel().isCanUplevel(true));
    EXPECT_EQ(toasts, (std::vector<std::string>{"您当前处于战斗状态，无法切换灵器",
                                                "当前场景不能使用灵器", "您的灵器已经达到最高阶"}));
}

// A value too wide for its field is logged as an error and not sent. 300 is over the 255 of 8 bits
// and 70000 over the 65535 of 16 bits, so each message goes out once and two errors are logged.
TEST_F(AnimaEquipCtrlTest, SendersFillTheArtifactsMessagesAndRefuseWideValues) {
    testing_support::LogCapture log;
    anima().changeSurface(101);
    anima().changeSurface(300);  // stage is 8 bits
    anima().send21605(101);
    anima().send21605(70000);  // surface_id is 16 bits on the way out
    anima().send21608(5, {6});
    anima().send21609(1);
    play(R"([{"expect": 21602, "fields": {"stage": 101}},
             {"expect": 21605, "fields": {"surface_id": 101}},
             {"expect": 21608, "fields": {"item_id_lev": 5, "item_id_list": [{"item_id": 6}]}},
             {"expect": 21609, "fields": {"flag": 1}}])");
    EXPECT_EQ(sent(21602).size(), 1u);
    EXPECT_EQ(sent(21605).size(), 1u);
    EXPECT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(sent(20805).empty());
}

TEST_F(AnimaEquipCtrlTest, AdvanceAnswersDriveTheArtifactsGuardAlone) {
    record(f, R"({"stage": 2})");
    // The record may have fired events itself; clearing them lets the count below belong to the
    // advance answer alone.
    fired.clear();
    // Both guards are armed, then only 21601 is answered. The artifact's wait ends and the seat's
    // count stays at 1, so a shared guard would fail here.
    EXPECT_TRUE(anima().autoState([] {}));
    EXPECT_TRUE(game::ChairCtrl::getInstance().autoState([] {}));
    play(R"([{"send": 21601, "fields": {"result": 1, "msg": "", "stage": 3}}])");
    EXPECT_FALSE(anima().autoStateCount());
    EXPECT_EQ(game::ChairCtrl::getInstance().autoStateCount(), 1);
    EXPECT_EQ(animaModel().getOwnState(), 3);
    EXPECT_EQ(eventsNamed(f.events.HALO_UPDATE).size(), 1u);
    EXPECT_TRUE(eventsNamed(game::chairFeature().events.HALO_UPDATE).empty());
}

// Reconnects twice: without a record the wait ends and nothing is asked, with a record at stage 2
// exactly one 21600 goes out.
TEST_F(AnimaEquipCtrlTest, AReconnectionEndsTheWaitAndAsksForAHeldRecord) {
    anima().autoState([] {});
    reconnect();
    drain();
    EXPECT_FALSE(anima().autoStateCount());
    EXPECT_TRUE(sent(21600).empty()) << "no record held: nothing to bring up to date";
    record(f, R"({"stage": 2})");
    reconnect();
    drain();
    EXPECT_EQ(sent(21600).size(), 1u);
    EXPECT_TRUE(sent(20800).empty()) << "the seat's window asks when it is made";
}

// The text is built by shared code, so the lines have to name the artifact and the fourth stage
// passed in, and the seat's word must not appear. The links are then called by name to show that
// they reach the artifact's controller and model.
TEST_F(AnimaEquipCtrlTest, GrowthTipsAndLinksAreTheArtifacts) {
    const std::string tips = anima().growTipsText(4, 1);
    for (const char* line :
         {"灵器成长丹", "灵器达到四阶即可使用", "永久增加灵器属性", "四阶灵器12个"})
        EXPECT_NE(tips.find(line), std::string::npos) << line;
    EXPECT_EQ(tips.find("仙座"), std::string::npos);

    using base::FeatureLinks;
    FeatureLinks::call("AnimaEquipCtrl.send21603", {Value(77)});
    play(R"([{"expect": 21603, "fields": {"item_id": 77}}])");
    record(f, R"({"stage": 3})");
    EXPECT_EQ(FeatureLinks::call("AnimaEquipModel.getStage").toInt(), 3);
    EXPECT_EQ(FeatureLinks::call("AnimaEquipModel.getOwnState").toInt(), 3);
}

}  // namespace
