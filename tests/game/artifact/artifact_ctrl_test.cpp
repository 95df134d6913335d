/*
 * Plays scripted server messages at the artifact controller and checks the requests it sends, the
 * events it fires and what the model holds afterwards. A list answer (15700) replaces the model's
 * data, while the activation (15701), use (15702) and upgrade (15703) answers fire events and
 * change at most a part of it. The tests read events through take(), which also empties the
 * record, so an event not taken earlier turns up in the next comparison. Controller and model are
 * singletons reached through getInstance().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/base_controller.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/artifact/artifact_fixture.h"
#include "game/artifact/artifact_model.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using engine::Value;
using game::ArtifactCtrl;
using game::ArtifactModel;
using Strings = std::vector<std::string>;

// Both accessors ask for the instance on each call, which matters after the set-ups are forgotten:
// calling ctrl() is then what sets the controller up again.
class ArtifactCtrlTest : public artifact_testing::ArtifactTest {
  protected:
    ArtifactModel& model() { return ArtifactModel::getInstance(); }
    ArtifactCtrl& ctrl() { return ArtifactCtrl::getInstance(); }
};

TEST_F(ArtifactCtrlTest, RoleReadyAndReconnectionAskOnceEachAfterASecondSetUp) {
    // The login asked once.
    EXPECT_EQ(sent(15700).size(), 1u);
    list(R"([{"id": 1001, "lev": 1, "star": 2, "status": 1}])", 1001);
    reconnect();
    play(R"([{"expect": 15700},
             {"send": 15700, "fields": {"use_id": 0, "shenqi_list": [
               {"id": 1002, "lev": 2, "status": 1, "mark": 1}]}}])");
    EXPECT_EQ(sent(15700).size(), 2u);
    // One event from the list above and one from the list after the reconnection, since nothing
    // was taken in between.
    EXPECT_EQ(take(), (Strings{"MY_INFO_CHANGE", "MY_INFO_CHANGE"}));
    // The new list replaces the old one whole, so an artifact it does not name is gone.
    EXPECT_FALSE(model().getShenQiById(1001));
    EXPECT_EQ(model().getShenQiById(1002)->mark, 1);
    EXPECT_EQ(model().getMyUseId(), 0);

    // A second set-up (as after a director reset): the role is made again when the server
    // sends it, then the server logs the client in again.
    base::BaseController::forgetAllSetUps();
    ctrl();
    game::RoleCtrl::getInstance();
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 50}}])");
    relogin();
    // One request for the role becoming ready and one for the new login. With the two from before
    // that makes 4; listeners left over from the first set-up would raise the number.
    play(R"([{"expect": 15700}, {"expect": 15700}])");
    drain();
    EXPECT_EQ(sent(15700).size(), 4u);
}

TEST_F(ArtifactCtrlTest, RequestsCarryTheArtifactId) {
    ctrl().actiSq(1001);
    ctrl().useSq(1002);
    ctrl().upgradeSq(1003, false);
    play(R"([{"expect": 15701, "fields": {"id": 1001}}, {"expect": 15702, "fields": {"id": 1002}},
             {"expect": 15703, "fields": {"id": 1003}}])");
    // The server may still price an upgrade: a second one, bought or not, waits for the first
    // answer.
    ctrl().upgradeSq(1003, true);
    ctrl().upgradeSq(1003, false);
    // Lets anything still queued go out first, so the count of 1 shows that both later calls were
    // dropped.
    drain();
    EXPECT_EQ(sent(15703).size(), 1u);
    // A refusal is an answer too: result 0 ends the wait just as a success would.
    play(R"([{"send": 15703, "fields": {"result": 0, "msg": "x", "id": 1003}}])");
    ctrl().upgradeSq(1003, true);
    play(R"([{"expect": 15703}])");
    EXPECT_EQ(sent(15703).size(), 2u);
}

TEST_F(ArtifactCtrlTest, ActivationFiresItsEventButTheStateComesWithTheNextList) {
    list(R"([{"id": 1001, "status": 0}])");
    // Discards the event of the list, so that the next comparison sees the activation alone.
    take();
    play(R"([{"send": 15701, "fields": {"result": 1, "msg": "激活成功"}}])");
    EXPECT_EQ(take(), (Strings{"ACTIVITE_SUCCESS"}));
    EXPECT_EQ(lastToast(), "激活成功");
    // The answer carries no artifact id, so there is nothing to mark as gained until a list
    // arrives.
    EXPECT_FALSE(model().isGain(1001));
    play(R"([{"send": 15701, "fields": {"result": 0, "msg": "道具不足"}}])");
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(lastToast(), "道具不足");
}

TEST_F(ArtifactCtrlTest, UseAnswerSetsTheArtifactInUseOnlyWithAList) {
    // With no list held, even a successful answer changes nothing and fires nothing.
    play(R"([{"send": 15702, "fields": {"result": 1, "msg": "", "new_use_id": 1001}}])");
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(model().getMyUseId(), 0);
    list(R"([{"id": 1001, "status": 1}, {"id": 1002, "status": 1}])", 1001);
    play(R"([{"send": 15702, "fields": {"result": 0, "msg": "不行", "new_use_id": 1002}},
             {"send": 15702, "fields": {"result": 1, "msg": "穿戴成功", "new_use_id": 1002}}])");
    // The first event belongs to the list. The refused answer adds none, so MY_USE_SUC comes from
    // the second answer.
    EXPECT_EQ(take(), (Strings{"MY_INFO_CHANGE", "MY_USE_SUC"}));
    EXPECT_EQ(model().getMyUseId(), 1002);
}

TEST_F(ArtifactCtrlTest, UpgradeAnswerRedrawsThePathBeforeTheCost) {
    list(R"([{"id": 1001, "lev": 1, "star": 6, "status": 1}])");
    take();
    play(R"([{"send": 15703, "fields": {"result": 0, "msg": "注能失败", "id": 1001,
                                         "new_lev": 1, "new_star": 7}}])");
    // A failed upgrade still fires PULL_BACK, but the star stays at 6 although the answer names 7.
    EXPECT_EQ(take(), (Strings{"PULL_BACK"}));
    EXPECT_EQ(lastToast(), "注能失败");
    EXPECT_EQ(model().getShenQiById(1001)->star, 6);
    play(R"([{"send": 15703, "fields": {"result": 1, "msg": "", "id": 1001,
                                         "new_lev": 1, "new_star": 7}},
             {"send": 15703, "fields": {"result": 1, "msg": "", "id": 4242,
                                         "new_lev": 9, "new_star": 9}}])");
    // The first answer fires both events, in this order. The second names an artifact the player
    // does not hold, so it gives PULL_BACK without MY_UP_SUC.
    EXPECT_EQ(take(), (Strings{"MY_UP_SUC", "PULL_BACK", "PULL_BACK"}));
    EXPECT_EQ(model().getShenQiById(1001)->star, 7);
}

// The model holds the list whole: an artifact the design has no row for is kept too, up to the
// bound of what the player owns.
TEST_F(ArtifactCtrlTest, AListLongerThanTheDesignIsKeptToTheOwnedBound) {
    std::string records = "[";
    // Ids run from 1001 to 6000, and the comma goes before each record but the first.
    for (int i = 0; i < 5000; ++i)
        records += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(1001 + i) +
                   R"(, "lev": 1, "star": 0, "status": 1, "mark": 0})";
    list(records + "]");
    ASSERT_TRUE(model().getMySqInfo());
    EXPECT_EQ(model().getMySqInfo()->shenqi_list.size(), game::ArtifactModel::kMaxOwnArtifacts);
    EXPECT_TRUE(model().isGain(1001)) << "the first records are kept";
    EXPECT_TRUE(model().getShenQiById(1006)) << "past the design's five";
    // Ids start at 1001, so the last one kept is 1000 plus the bound and this is the first one
    // dropped.
    EXPECT_FALSE(model().getShenQiById(1001 + game::ArtifactModel::kMaxOwnArtifacts));
}

TEST_F(ArtifactCtrlTest, MalformedListIsLoggedAndKeepsTheHeldOne) {
    list(R"([{"id": 1001, "lev": 2, "status": 1}])", 1001);
    take();
    testing_support::LogCapture log;
    // Handed straight to the network service instead of being played. Without shenqi_list the
    // message is refused whole, so neither the list nor the artifact in use may change.
    services::GameNet::getInstance().deliver(15700, json(R"({"use_id": 1001})"));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(model().getShenQiById(1001)->lev, 2);
    // A record that does not fit its widths is skipped; the rest of the list is taken.
    services::GameNet::getInstance().deliver(
        15700, json(R"({"use_id": 1002, "shenqi_list": [{"id": 1001, "lev": 70000, "status": 1},
                                                       {"id": 1002, "lev": 1, "star": 1,
                                                        "status": 1, "mark": 0}]})"));
    EXPECT_EQ(take(), (Strings{"MY_INFO_CHANGE"}));
    // The skipped record does not fall back to the old one: 1001 was held at level 2 and is now
    // gone, because the list is still replaced.
    EXPECT_FALSE(model().getShenQiById(1001));
    EXPECT_TRUE(model().isGain(1002));
    EXPECT_FALSE(log.errors().empty());
}

}  // namespace
