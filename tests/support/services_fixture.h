#pragma once

#include "services/view_manager.h"
#include "support/engine_fixture.h"

namespace testing_support {

// Runs the main scene with its screen layers, as the game does after boot.
class ServicesTest : public EngineTest {
  protected:
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
};

}  // namespace testing_support
