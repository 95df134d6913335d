#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/daily/daily_fixture.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/devil_train_data.h"

namespace deviltrain_testing {

// The devil train after a login over the loopback peer, with the shipped event tables plus
// fixture rows of the tables the design leaves open: three war zones (105-114, 115-124,
// 125-134), the NPCs of the guards and demons, the challenge and ranking rewards. Fired
// events are traced as "STAGEONE_DATA", "CloseOtherPanel" and the like.
class DevilTrainTest : public daily_testing::DailyTest {
  protected:
    void SetUp() override;

    game::DevilTrainCtrl& ctrl() { return game::DevilTrainCtrl::getInstance(); }
    game::DevilTrainData& data() { return ctrl().getData(); }

    // Logs in at the level, the event's icons shown or not.
    void enter(int64_t level, bool stage1Icon, bool stage2Icon = false);
    // The own team: `members` roles, the own role leading or not; 0 members: no team.
    void team(int members, bool leader);
    // Every 21908 the client sent, in order.
    std::vector<int64_t> announcements() { return sentField(21908, "open_or_close"); }
    bool windowOpen();
    // Runs frames until pending closes and delayed rows are done.
    void settle(double seconds = 0.5);
    size_t fired(const std::string& name) const;
    // Whether the screens read the war zones the client ships, not the fixture's own.
    virtual bool shippedZones() const { return false; }
    // Whether the screens read the guards' and demons' NPC records the client ships.
    virtual bool shippedNpcs() const { return false; }

    std::vector<std::string> traced;
};

// The text of a label or rich label; "<none>" for another node.
std::string text(const engine::NodePtr& node);
std::string text(engine::Node* node);
void tapNode(const engine::NodePtr& node);
// The node at a slash path under the root, or null.
engine::NodePtr find(const engine::NodePtr& root, const std::string& path);

}  // namespace deviltrain_testing
