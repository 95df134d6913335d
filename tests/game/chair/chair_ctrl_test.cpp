/*
 * Checks the seat controller from its three sides: the messages it sends, what it does with the
 * server's answers, and the calls it trades with other features by name. Answers go in as scripted
 * packets, and the tests then read the model, the toasts, the fired events and the recorded link
 * calls. Most tests run on small replacement tables, while the growth tips are read from the
 * shipped ones. Several tests build on state left by an earlier step, above all the auto-advance
 * guard and the current stage, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "game/battle/battle.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "support/log_capture.h"

namespace {

using chair_testing::StageTest;
using engine::Value;

class ChairCtrlTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Comes after the base set-up and before any record, so the stages in the tests are looked
        // up in the small tables.
        smallTables(game::chairFeature());
    }
    const game::StageFeature& f = game::chairFeature();
};

TEST_F(ChairCtrlTest, SendersFillTheirMessagesAndWideValuesAreRefused) {
    // Must exist before the senders run, as it counts one error for each refused value.
    testing_support::LogCapture log;
    ctrl().getHaloInfo();
    ctrl().changeSurface(101);
    // Wrapped to 8 bits, 300 would become 44 and ask for a different look.
    ctrl().changeSurface(300);  // a look id above 8 bits: refused, not wrapped
    ctrl().send20805(101);
    // Wrapped to 16 bits, 70000 would arrive as 4464.
    ctrl().send20805(70000);  // above 16 bits
    ctrl().send20808(5, {6, 7});
    ctrl().send20809(1);
    play(R"([{"expect": 20800},
             {"expect": 20802, "fields": {"stage": 101}},
             {"expect": 20805, "fields": {"surface_id": 101}},
             {"expect": 20808, "fields": {"item_id_lev": 5,
                                          "item_id_list": [{"item_id": 6}, {"item_id": 7}]}},
             {"expect": 20809, "fields": {"flag": 1}}])");
    // The expectations above match what was sent; these counts show that the refused values sent
    // nothing more.
    EXPECT_EQ(sent(20802).size(), 1u);
    EXPECT_EQ(sent(20805).size(), 1u);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(ChairCtrlTest, AdvanceAnswersClearTheGuardAndOnlySuccessMovesTheStage) {
    record(f, R"({"stage": 2, "luck": 10})");
    // Setting up the record may fire events of its own; dropping them leaves just those caused by
    // the answers.
    fired.clear();
    int attempts = 0;
    // The first call runs the attempt at once and sets the guard to 1. Further calls are only
    // counted until an answer clears it.
    EXPECT_TRUE(ctrl().autoState([&] { ++attempts; }));
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(ctrl().autoStateCount(), 1);
    // Put in place so that the test can see the answer clear it.
    model().setEatVo(common::GoodsVo::New());
    // A failed advance still ends the wait and drops the chosen piece; otherwise the next attempt
    // would be held back. The stage stays at 2 and no update is fired.
    play(R"([{"send": 20801, "fields": {"result": 0, "msg": "进阶失败", "stage": 2}}])");
    EXPECT_FALSE(ctrl().autoStateCount());
    EXPECT_FALSE(model().getEatVoII());
    EXPECT_EQ(model().getOwnState(), 2);
    EXPECT_TRUE(eventsNamed(f.events.HALO_UPDATE).empty());

    play(R"([{"send": 20801, "fields": {"result": 1, "msg": "进阶成功", "stage": 3}}])");
    EXPECT_EQ(model().getOwnState(), 3);
    const auto updates = eventsNamed(f.events.HALO_UPDATE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_TRUE(updates[0].args.empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"进阶失败", "进阶成功"}));
}

TEST_F(ChairCtrlTest, UnansweredAutoStateGivesUpOnTheFifthCallAndReconnectEndsTheWait) {
    std::vector<bool> answers;
    int attempts = 0;
    for (int i = 0; i < 6; ++i)
        answers.push_back(ctrl().autoState([&] { ++attempts; }));
    // Call 1 runs the attempt, calls 2 to 4 only wait, and call 5 returns false and drops the
    // guard. Call 6 therefore starts over and runs the second attempt.
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(attempts, 2) << "one on the first tick, one after the guard gave up";
    // The answer to a request of a lost connection never comes; the record is not asked again.
    reconnect();
    // The sixth call had set the guard again, so it is the reconnect that clears it.
    EXPECT_FALSE(ctrl().autoStateCount());
    EXPECT_TRUE(sent(20800).empty());
}

TEST_F(ChairCtrlTest, FirstRecordTellsTheSceneObjectOnceAndRisesRefreshTheSeat) {
    // The link is given a result, so the controller finds a player in the scene; the call is
    // recorded with its arguments as text.
    recordLink("SceneModel.getPlayer", Value(1));
    recordLink("SceneModel.checkUseChairTimer");
    recordLink("GuiderCtrl.showSurfacePanel");
    // The same record arrives twice, yet the scene is told once: only the first record counts as
    // news.
    record(f, R"({"stage": 1})");
    record(f, R"({"stage": 1})");
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"SceneModel.getPlayer s1 7",
                                                   "SceneModel.checkUseChairTimer 1"}));
    linkCalls.clear();
    shows(f, true);
    // A rise from 1 to 2 while the seat is shown does two things: it opens the panel for the new
    // look and asks to ride again.
    record(f, R"({"stage": 2})");
    play(R"([{"expect": 20809, "fields": {"flag": 1}}])");
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"GuiderCtrl.showSurfacePanel true Chair 2"}));
    shows(f, false);
    record(f, R"({"stage": 3})");
    drain();
    // The total is still the one request from stage 2, so the rise to 3 added none.
    EXPECT_EQ(sent(20809).size(), 1u) << "no ride request while the seat is not shown";
}

TEST_F(ChairCtrlTest, SeatStateRequestsFollowTheRideTest) {
    ctrl().dropChair();   // no stage
    ctrl().checkDress();  // not shown
    game::Battle::getInstance().is_start = true;
    // The argument decides whether a refusal is told: with false the fight blocks the call
    // silently, with true the toast appears.
    ctrl().useChair(false);
    EXPECT_TRUE(toasts.empty());
    ctrl().useChair(true);
    EXPECT_EQ(toasts, std::vector<std::string>{f.texts.inFight});
    // The fight flags live on a shared instance, so they are put back before the test ends.
    game::Battle::getInstance().is_start = false;
    game::Battle::getInstance().is_exit = true;
    drain();
    // Covers the whole test: no stage, not shown, and two tries in a fight all end without a
    // request.
    EXPECT_TRUE(sent(20809).empty());
}

TEST_F(ChairCtrlTest, LeaveAnswersAreQuietInTheSeatlessScenes) {
    // Map 1001 has type 3, where leaving the seat is quiet; map 1002 has type 0, where it is told.
    replaceTable("Map", battle_testing::json(R"({"1001": {"type": 3}, "1002": {"type": 0}})"));
    // Three seat answers give two toasts. In 1001 the leave is swallowed but the sit is told, so
    // the silence depends on both the scene and the flag.
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 1, "y": 1}},
             {"send": 20809, "fields": {"code": 1, "msg": "离开", "flag": 0}},
             {"send": 20809, "fields": {"code": 1, "msg": "坐上", "flag": 1}},
             {"send": 10200, "fields": {"code": 1, "bid": 1002, "line_id": 1, "x": 1, "y": 1}},
             {"send": 20809, "fields": {"code": 1, "msg": "离开", "flag": 0}}])");
    EXPECT_EQ(toasts, (std::vector<std::string>{"坐上", "离开"}));
}

TEST_F(ChairCtrlTest, LookAnswersOpenTheLooksPageAndEquipmentAnswersTellTheGodSoul) {
    recordLink("RoleCtrl.openRoleHeroPanel");
    recordEvents({"GodSoulConst.PUTON_EQUIP_SUCC", "GodSoulConst.TAKEOFF_EQUIP_SUCC"});
    model().setEatVo(common::GoodsVo::New());
    play(R"([{"send": 20806, "fields": {"code": 0, "msg": "no"}},
             {"send": 20807, "fields": {"code": 2, "msg": "激活"}},
             {"send": 20803, "fields": {"code": 1, "msg": ""}},
             {"send": 20804, "fields": {"code": 0, "msg": "失败"}},
             {"send": 20805, "fields": {"code": 1, "msg": "升星", "surface_id": 101}}])");
    // Five answers, yet the looks page is opened just once.
    EXPECT_EQ(linkCalls, std::vector<std::string>{"RoleCtrl.openRoleHeroPanel chair fashion"});
    EXPECT_EQ(eventsNamed("GodSoulConst.PUTON_EQUIP_SUCC").size(), 1u);
    // The take-off answer has code 0, so the success event stays away, though the devour target is
    // cleared all the same.
    EXPECT_TRUE(eventsNamed("GodSoulConst.TAKEOFF_EQUIP_SUCC").empty());
    EXPECT_FALSE(model().getEatVoII()) << "a take-off answer clears the devour target";
    const auto stars = eventsNamed(f.events.ADD_STAR_RESULT);
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].args.at(0)["surface_id"].toInt(), 101);
    // Four toasts for five answers, because the successful put-on came with an empty message.
    EXPECT_EQ(toasts, (std::vector<std::string>{"no", "激活", "失败", "升星"}));
}

// The shipped seat tables.
class ChairShippedTest : public StageTest {};

TEST_F(ChairShippedTest, GrowthTipsListTheCapsAroundTheStage) {
    // Caps 7, 12, 20 at stages four to six; fifteen stages.
    const std::string low = ctrl().growTipsText(0, 0);
    // At stage 0 nothing can be used yet, so the text shows 0/0 and the list holds the caps still
    // to come.
    EXPECT_NE(low.find("当前已使用：<div fontcolor=#00ff00>0/0</div>"), std::string::npos);
    for (const char* line : {"四阶仙座7个", "五阶仙座12个", "六阶仙座20个"})
        EXPECT_NE(low.find(line), std::string::npos) << line;
    // Stage three brings no new cap. The text searched for is also the tail of "十三阶仙座", so the
    // check rules out both.
    EXPECT_EQ(low.find("三阶仙座"), std::string::npos);
    EXPECT_NE(low.find("+0\n"), std::string::npos);
    // At the last stage there is nothing ahead to list, so the text ends with stages fourteen and
    // fifteen.
    const std::string top = ctrl().growTipsText(15, 3);
    EXPECT_NE(top.find("十四阶仙座"), std::string::npos);
    EXPECT_NE(top.find("十五阶仙座"), std::string::npos);
    EXPECT_EQ(top.find("十六阶"), std::string::npos);
    EXPECT_EQ(top.find("十三阶"), std::string::npos);
}

TEST_F(ChairCtrlTest, LinksOfOtherFeaturesReachTheSeat) {
    using base::FeatureLinks;
    // Other features reach the seat by these strings, so renaming a link breaks them at run time
    // and not at compile time.
    FeatureLinks::call("ChairCtrl.getHaloInfo");
    FeatureLinks::call("ChairCtrl.send20806", {Value(30001)});
    FeatureLinks::call("ChairModel.setSelectSurface", {Value(101)});
    play(R"([{"expect": 20800}, {"expect": 20806, "fields": {"item_bid": 30001}}])");
    EXPECT_EQ(model().getSelectSurface(), 101);
    record(f, R"({"stage": 2})");
    // The getter's result comes back as a `Value`, so the caller has to convert it.
    EXPECT_EQ(FeatureLinks::call("ChairModel.getStage").toInt(), 2);
    EXPECT_TRUE(FeatureLinks::call("ChairModel.isActiveFashion", {Value(1)}).truthy());
}

}  // namespace
