#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/action/action_ctrl.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"

namespace action_testing {

// The booted game with the timed-event controller, its events traced as
// "GET_SINGLE_HOLIDAY 5010 true", and the activity icons it reaches answered by the test:
// the icons named in `icons` exist, and red dots and icon records are traced as well
// ("dot 6 on", "icon 11 effect=true label=开服").
class ActionTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The game's main scene, so that windows run their actions.
    engine::ScenePtr makeScene() override;

    static game::ActionCtrl& ctrl() { return game::ActionCtrl::getInstance(); }
    static game::ActionData& data() { return ctrl().getData(); }

    // The values of `field` in every request `number` the peer received so far.
    std::vector<int64_t> sentField(uint16_t number, const char* field) const;

    // The trace since the last call, then cleared.
    std::vector<std::string> take();

    std::vector<std::string> icons;
    std::vector<std::string> trace;

  private:
    std::vector<services::GlobalEvent::Handle> bound;
};

}  // namespace action_testing
