#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/activity/activity_fixture.h"

namespace achieve_testing {

// Every node under `root` (itself included) whose name is `name`.
std::vector<engine::Node*> findAll(engine::Node& root, const std::string& name);
engine::Node* findOne(engine::Node& root, const std::string& name);
// Nodes under `root` that satisfy `pred`.
size_t countIf(engine::Node& root, const std::function<bool(engine::Node&)>& pred);

// The hub's test after a login; the achievement tables as shipped (chains 10000 and 10010 of
// three stages, targets 10/100/1000 and 40/50/70).
class AchieveTest : public activity_testing::ActivityTest {
  protected:
    void SetUp() override;
    void run(double seconds);
    // The client stops in order (the director reset flushes the store) and boots again over
    // the same writable folder and store file, connecting to the peer anew; log in again after.
    void newRun();
    static engine::Node& top();
    static engine::Node& ui();
};

}  // namespace achieve_testing
