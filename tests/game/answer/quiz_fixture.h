#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/activity/activity_fixture.h"
#include "services/global_event.h"

namespace quiz_testing {

// The quizzes and the furnace over the loopback peer, after a login at the given level. The
// events named in trace() are recorded as "EVENT arg ..." lines.
class QuizTest : public activity_testing::ActivityTest {
  protected:
    void TearDown() override;

    // The requests of that number the peer received so far, decoded.
    std::vector<engine::Value> sent(uint32_t number);
    // A release on the centre of the node.
    static void tapNode(const engine::NodePtr& node);
    static void tapNode(engine::Node* node);
    // The descendant of the main scene of that name, or null.
    static engine::NodePtr find(const std::string& name);
    void trace(const std::vector<std::string>& events);
    std::vector<std::string> take();

    std::vector<std::string> traced;
    std::vector<services::GlobalEvent::Handle> handles;
};

std::string text(const engine::Value& v);

}  // namespace quiz_testing
