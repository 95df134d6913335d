#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/chair/chair_ctrl.h"
#include "game/chair/chair_feature.h"

namespace chair_testing {

// The booted game with the seat controller, a role, small stage tables written for the
// feature under test, and the feature's events, toasts and the links it calls recorded.
class StageTest : public bag_testing::BagTest {
  protected:
    void SetUp() override;

    static game::ChairCtrl& ctrl() { return game::ChairCtrl::getInstance(); }
    static game::ChairModel& model() { return game::ChairModel::getInstance(); }

    // Four stages (3 has no luck cap, 4 is the top), three looks and a star table, in the
    // tables of the feature.
    static void smallTables(const game::StageFeature& f);
    // The info record the server sends, with these fields over an empty record.
    void record(const game::StageFeature& f, const std::string& fieldsJson);
    // `count` items of `bid` in the main bag.
    void stock(int64_t bid, int64_t count);
    // The role shows the feature (its appearance kind in animate_res), or not.
    void shows(const game::StageFeature& f, bool on);

    // Calls of the recorded links, as "<name> <args>".
    std::vector<std::string> linkCalls;
    void recordLink(const std::string& name, engine::Value result = {});

  private:
    int64_t nextId_ = 7000;
};

}  // namespace chair_testing
