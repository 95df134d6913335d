#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/action/action_ctrl.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"

namespace action_testing {

// The booted game with the timed-event controller, its events traced as
// "GET_SINGLE_HOLIDAY 5010 true", and the icon records it fires traced as well
// ("icon 11 effect=true label=开服"). The icons it lights are the activity hub's own.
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

    // Puts the icons on the activity bar, opening the bar.
    static void showIcons(const std::vector<std::string>& names);
    // Takes the icons off the bar.
    static void hideIcons(const std::vector<std::string>& names);
    // Whether the bar's icon shows its red dot (false without the icon).
    static bool dotOn(const std::string& name);

    std::vector<std::string> trace;

  private:
    std::vector<services::GlobalEvent::Handle> bound;
};

}  // namespace action_testing
