#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/game_services_fixture.h"

namespace arena_testing {

// The trophy arena pages over the loopback peer: the controller booted, the design constants
// the pages read (5 souls fill the box, 10 a day at most, career 1 named "天宫"), the images
// the pages touch given as a 30 x 20 test image, and the guide's hook recorded.
class ArenaPagesTest : public game_testing::GameServicesTest {
  protected:
    // The main scene with its layers, so dialogs and tips boxes take touches.
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    void TearDown() override;

    // One opponent of an 11300 answer as script fields.
    static std::string opponent(int id, int64_t trophy, int64_t lev, const std::string& name = "",
                                int partners = 0, int souls = 0, const std::string& srv = "s1");
    // An 11300 answer with the opponents and `reports` reports (alternating kinds).
    void sendArena(const std::vector<std::string>& opponents, int reports = 0, int indexState = 0);
    // An 11308 answer.
    void sendBox(int64_t winTimes, int64_t state);
    // A field of the own role record.
    static void setRole(const std::string& key, int64_t value);
    // How many requests of a number the peer received so far.
    int requests(int number) const;

    static void tap(const engine::Node& node);
    static engine::NodePtr named(const engine::NodePtr& root, const std::string& name);
    static std::string text(const engine::NodePtr& node);

    std::vector<engine::Value> guided;  // the nodes handed to the guide
};

}  // namespace arena_testing
