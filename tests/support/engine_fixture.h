#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/scene.h"

namespace testing_support {

// Every engine test starts on a fresh director with the manual clock and a running scene.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        scene = makeScene();
        engine::Director::getInstance().runWithScene(scene);
    }
    virtual engine::ScenePtr makeScene() { return engine::Scene::create(); }
    void TearDown() override { engine::Director::getInstance().reset(); }

    engine::Director& director() { return engine::Director::getInstance(); }
    void step(double dt) { director().step(dt); }

    engine::ScenePtr scene;
};

}  // namespace testing_support
