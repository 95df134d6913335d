#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/game_services_fixture.h"

namespace backpack_testing {

// The game services with what the ways-to-obtain code reaches recorded: the feature links it
// calls (as "Owner.op(arg, ...)"), the close events and recharge events it fires, and the
// toasts shown.
// Puts the client under the regional function limit (for roles below level 60 and VIP 4).
void underRegionalLimit();

class SourceTest : public game_testing::GameServicesTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The main scene with its layers, so that views open where the player sees them.
    engine::ScenePtr makeScene() override;
    // Records every call of these links.
    void recordLinks(std::initializer_list<const char*> names);
    // Makes a link answer `answer`; its calls are recorded when `record` is set.
    void answerLink(const std::string& name, engine::Value answer, bool record = false);
    // The own role at a level (rid 7 on s1_3, no guild unless gid is given).
    void role(int lev, int gid = 0);
    // An item row of the design data with the given fields (the rest empty).
    static void addItem(int64_t bid,
                        std::initializer_list<std::pair<const char*, engine::Value>> fields);
    // A touch (press and release) in the middle of the node.
    static void tapNode(const engine::Node* node);
    static void tapNode(const engine::NodePtr& node) { tapNode(node.get()); }
    // Every toast shown or waiting, oldest first.
    // "nil", a number or a text as is, "{k=v,...}" for a table (array entries first).
    static std::string describe(const engine::Value& v);

    std::vector<std::string> calls;   // links called
    std::vector<std::string> events;  // "close panel", "close all", "recharge <kind>"
};

}  // namespace backpack_testing
