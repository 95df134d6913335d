#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/game_services_fixture.h"

namespace engine {
class Slider;
}

namespace debug_testing {

// A developer build: the game services connected to the test peer, the developer tools
// installed and the debug layer set up as the start-up does it.
class DevtoolsTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The main scene runs, so the layers' touches reach their nodes.
    engine::ScenePtr makeScene() override;

    // Sets the debug layer up now (after the store was filled, when a test needs that).
    void setUpDebugLayer();
    // The first node of that name under `root`, depth first; null when none.
    static engine::NodePtr find(const engine::NodePtr& root, const std::string& name);
    // A tap at the centre of a node.
    static void tapOn(const engine::NodePtr& node);
    // Presses a slider's knob where it stands and drags it by touch through the percents given
    // (of the bar's width), lifting at the last.
    static void dragKnob(const engine::Slider& slider, const std::vector<double>& percents);
    // The texts of the 10399 requests the peer received, in order.
    std::vector<std::string> gmSent();
    size_t sentCount(uint16_t number);
};

}  // namespace debug_testing
