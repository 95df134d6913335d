#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/daily/daily_ctrl.h"
#include "game/game_services_fixture.h"

namespace daily_testing {

// The daily controller after a login over the loopback peer (role level 30 and VIP 2 unless
// given), with small design tables of activities, vitality rows, caps and VIP privileges.
// Events of the daily list are traced as "HUOLI_STEP_CHANGE 10 20", links as
// "Owner.member arg ...".
class DailyTest : public game_testing::GameServicesTest {
  protected:
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    void TearDown() override;

    void login(int64_t level = 30, int64_t vip = 2);
    // Records each call of the link, answering `result`.
    void recordLink(const std::string& link, engine::Value result = {});
    std::vector<std::string> callsOf(const std::string& prefix) const;
    size_t sentCount(uint32_t number) const;
    std::vector<int64_t> sentField(uint32_t number, const char* field);
    // One frame of the client.
    void frame() { step(1.0 / 60); }

    game::DailyCtrl& ctrl() { return game::DailyCtrl::getInstance(); }
    game::DailyData& data() { return ctrl().getData(); }

    std::vector<std::string> calls;
    std::vector<std::string> events;

  private:
    bool activitiesAsked_ = false;
};

}  // namespace daily_testing
