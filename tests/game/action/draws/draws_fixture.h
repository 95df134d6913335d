#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/action/action_fixture.h"

namespace draws_testing {

// The booted game with a role holding gold, an empty "今日不再提示" memory, and helpers to fill
// the bag, step the clock in frames, find nodes and answer questions. Every draw window is
// closed at the end.
class DrawsTest : public action_testing::ActionTest {
  public:
    void SetUp() override;
    void TearDown() override;

    static void setGold(int64_t gold);
    static void setLevel(int64_t lev);
    // Puts `n` of the item in the main bag (a new entry each call).
    static void give(int64_t bid, int64_t n);
    static void take(int64_t bid);
    // Requests of that number the peer received.
    size_t sent(uint16_t number);
    std::vector<int64_t> sentValues(uint16_t number, const char* field) {
        drain();
        return sentField(number, field);
    }
    // Steps the clock `seconds` in frames of 1/30 s.
    void run(double seconds);

    static engine::NodePtr findNode(const engine::NodePtr& root,
                                    const std::function<bool(const engine::NodePtr&)>& match);
    static engine::NodePtr named(const engine::NodePtr& root, const std::string& name);
    static std::string text(const engine::NodePtr& node);
    static engine::NodePtr withText(const std::string& part);
    static void tapNode(const engine::NodePtr& node);
    // Taps the open question's button of that label; false when no question shows one.
    bool answer(const std::string& label);
    // Whether an open question (a CommonAlert) holds the text; other labels on screen do not
    // count.
    static bool asked(const std::string& part);
};

}  // namespace draws_testing
