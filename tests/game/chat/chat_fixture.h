#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/game_services_fixture.h"

namespace game {
class ChatMsg;
}

namespace chat_testing {

// The game services over the loopback peer, with the chat's helpers: the own role, the
// requests the client sent, the toasts shown.
class ChatTest : public game_testing::GameServicesTest {
  protected:
    // The main scene with its screen layers runs, as in the game.
    engine::ScenePtr makeScene() override;
    void SetUp() override;
    void TearDown() override;

    // The own role: rid 7 on s1_3, of that level and VIP level.
    void role(int lev, int vip = 0, int gid = 0);
    // The first scene entry of the run, as the server sends it.
    void sceneStart();
    // Steps the clock a frame at a time (timers fire once per step).
    void frames(double seconds);
    // Every request of that number the client has sent so far, decoded, oldest first.
    std::vector<engine::Value> sent(uint16_t number);
    // Toast texts shown so far, oldest first.
    // A JSON string literal of the text.
    static std::string quote(const std::string& s);
    // A 12761 line on the channel mask from another player (rid 8 on s2_1).
    void line(int64_t channel, const std::string& msg, int len = 0, int rid = 8);
    // The newest line of the combined channel drawn in a bubble of its own on the scene at
    // (100, 100), as the chat list draws each line; null without a line. DeleteMe() ends it.
    std::shared_ptr<game::ChatMsg> newestBubble();
};

}  // namespace chat_testing
