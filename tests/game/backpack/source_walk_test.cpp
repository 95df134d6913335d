/*
 * Checks the walks that lead a player to an NPC or a point, and whether closed windows may come
 * back afterwards. A walk leaves three traces that the tests read: the target kept in SceneModel,
 * the isAutoWalk mark on the own role, and a recorded SceneModel.gotoTarget call. A running escort
 * mission blocks new walks, so the first test starts and ends one through the mission event. The
 * window question is answered from the source name in the patched SourceData rows and, for one
 * kind, from a mission link.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/value.h"
#include "game/backpack/source_constants.h"
#include "game/backpack/source_fixture.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/scene/scene_model.h"
#include "services/global_event.h"

namespace {

using engine::Value;
namespace SourceConstants = game::SourceConstants;

class SourceWalkTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        // NPC 9001 stands on scene 1001 at x 20, y 30, the numbers expected in the walk target
        // below. No other NPC has a placement.
        patch("config/config_map_npc", R"({"MapNpc": {"9001": [1001, 20, 30]}})");
        patch("config/config_source_data", R"({"SourceData": {
            "1": {"source": "boss", "args": []},
            "2": {"source": "xiulian", "args": []},
            "3": {"source": "npc_shop", "args": []},
            "4": {"source": "xixingzhilu", "args": [9001]}}})");
        recordLinks({"SceneModel.gotoTarget"});
        role(30);
    }
    // The mission list tells an escort mission started (1) or given up (-1).
    static void escort(int64_t kind) {
        Value mission = Value::table();
        mission.set("mis_bid", Value(40001));
        mission.set("mis_status", Value(1));
        // The same mission record is sent in both cases; only the first argument tells them apart,
        // 0 for a start and -1 for any kind other than 1.
        services::GlobalEvent::getInstance().Fire(game::SideBarEvents::UPDATE_MISSION,
                                                  {Value(kind == 1 ? 0 : -1), mission});
    }
    static Value target() { return game::SceneModel::getInstance().findVoTarget; }
    static Value autoWalk() { return game::RoleCtrl::getInstance().getSelfRoleVo()["isAutoWalk"]; }
};

TEST_F(SourceWalkTest, WalksToAnNpcOrAPointUnlessTheEscortRuns) {
    Value convoy = Value::table();
    // Has to equal the mis_bid that escort() sends, and be in place before it fires, or the
    // mission does not count as an escort.
    convoy.set("mission_bid", Value(40001));
    replaceTable("ConvoyConfig", convoy);
    escort(1);
    ASSERT_TRUE(game::ConVoyCtrl::getInstance().isConvoyState());
    // The escort's own walk to its commit NPC stays as it is.
    const std::string escortWalk = describe(target());
    const std::string escortMark = describe(autoWalk());
    // Starting the escort may already have recorded a walk of its own, so the list is emptied to
    // judge only the two refused calls.
    calls.clear();
    SourceConstants::findToTargetNpc(Value(9001), Value("zhenyaota"));
    SourceConstants::findToTargetXy(Value(1002), Value(5), Value(6));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"当前护送任务中", "当前护送任务中"}));
    EXPECT_EQ(describe(target()), escortWalk);
    EXPECT_EQ(describe(autoWalk()), escortMark);
    EXPECT_TRUE(calls.empty());

    escort(-1);
    SourceConstants::findToTargetNpc(Value(9001), Value("zhenyaota"));
    EXPECT_EQ(describe(target()),
              "{type=1,npcId=9001,sceneId=1001,pos={x=20,y=30},openPanelName=zhenyaota}");
    EXPECT_TRUE(autoWalk().truthy());
    SourceConstants::findToTargetXy(Value(1002), Value(5), Value(6));
    // A walk to a point is type 2 and carries neither an npcId nor a panel name, so nothing is
    // left over from the NPC walk before it.
    EXPECT_EQ(describe(target()), "{type=2,sceneId=1002,pos={x=5,y=6}}");
    EXPECT_EQ(calls.size(), 2u) << "each walk is handed to the scene";
}

TEST_F(SourceWalkTest, AnNpcWithoutPlacementOrIdIsIgnored) {
    // 9002 has no row in the patched MapNpc, and the next call passes nil. Both return before
    // touching the target or the role, and without a toast.
    SourceConstants::findToTargetNpc(Value(9002));
    SourceConstants::findToTargetNpc(Value());
    EXPECT_TRUE(target().isNil());
    EXPECT_TRUE(autoWalk().isNil()) << "not even the walking mark is set";
    EXPECT_TRUE(toasts().empty());
}

TEST_F(SourceWalkTest, WhetherClosedWindowsMayComeBack) {
    const struct {
        Value id;
        // Ways 1 and 4 (boss, xixingzhilu) keep the windows closed and the shop lets them return.
        // An id without a row (99) and a nil id count as allowed.
        bool enabled;
    } cases[] = {
        {Value(1), false}, {Value(3), true}, {Value(4), false}, {Value(99), true}, {Value(), true}};
    for (const auto& c : cases)
        EXPECT_EQ(SourceConstants::isViewOpenEnabled(c.id), c.enabled) << describe(c.id);
    // The alchemy way keeps the windows once a pill mission has been accepted.
    EXPECT_FALSE(SourceConstants::isViewOpenEnabled(Value(2)));
    // Way 2 gave false just before; changing nothing but this link's answer turns it to true, so
    // the result is worked out anew on each call.
    answerLink("MissionData.judgeAcceptByType", Value(true), true);
    EXPECT_TRUE(SourceConstants::isViewOpenEnabled(Value(2)));
    EXPECT_EQ(calls.back(), "MissionData.judgeAcceptByType(MIS_DAN)");
}

}  // namespace
