#pragma once

#include <string>
#include <vector>

#include "game/activity/activity_fixture.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_view.h"
#include "services/global_event.h"

namespace welfare_testing {

// The welfare hub over the loopback peer: login as the activity hub's fixture makes it (the
// first scene start sends the hub's login requests), events of the hub recorded by name.
class WelfareTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in at `level` and waits for the hub's last login request (14100).
    void loginWelfare(int64_t level = 30);
    // One frame: the red-dot pass asked meanwhile runs.
    void frame();
    // Records every firing of the event as "NAME arg ...".
    void trace(const char* event);
    std::vector<std::string> traced(const std::string& prefix) const;

    game::DailySignCtrl& sign() { return game::DailySignCtrl::getInstance(); }
    game::DailySignView& window() { return *sign().getView(); }
    bool rewardDot();
    // A touch at the node's centre.
    void tap(const engine::Node* node);
    // The red dot of a left tab; false without the tab or the bar.
    bool tabDot(const std::string& name);

    std::vector<std::string> events;
    std::vector<services::GlobalEvent::Handle> handles;
};

}  // namespace welfare_testing
