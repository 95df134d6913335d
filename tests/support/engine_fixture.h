#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace testing_support {

// The project's source folder (CTest passes it; a test run by hand falls back to this file's).
std::filesystem::path sourceDir();
// tests/data of the source folder.
std::filesystem::path dataDir();

// Every engine test starts on a fresh director with the manual clock and a running scene, with
// a writable path of its own (an empty temporary folder, removed afterwards) and the search
// paths tests/data then assets/.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    virtual engine::ScenePtr makeScene() { return engine::Scene::create(); }

    engine::Director& director() { return engine::Director::getInstance(); }
    void step(double dt) { director().step(dt); }
    const std::filesystem::path& writableDir() const { return writable_; }
    // The generated finger case over the windows the test leaves open (finger_check.h): the
    // screen fixtures run it once at teardown, before anything is taken down (the engine's own
    // tests hold widgets whose callbacks reach the test's locals, gone by then).
    void checkScrollViewsByFinger();

    engine::ScenePtr scene;

  private:
    std::filesystem::path writable_;
    std::vector<std::string> savedSearchPaths_;
    bool fingerChecked_ = false;
};

}  // namespace testing_support
