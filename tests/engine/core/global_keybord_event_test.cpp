/*
 * Sends key presses and releases through the event dispatcher and checks which registered
 * callbacks run. A registration pairs a key number with a kind, and it lasts until its id is
 * removed or the director is reset.
 */
#include "engine/core/global_keybord_event.h"

#include <gtest/gtest.h>

#include "engine/core/event_dispatcher.h"
#include "support/engine_fixture.h"

namespace {

using engine::GlobalKeybordEvent;
using engine::KeyCode;
using Kind = GlobalKeybordEvent::Kind;

class GlobalKeybordEventTest : public testing_support::EngineTest {
  protected:
    static GlobalKeybordEvent& keys() { return GlobalKeybordEvent::getInstance(); }
    static engine::EventDispatcher& d() { return engine::EventDispatcher::getInstance(); }
};

TEST_F(GlobalKeybordEventTest, CallbacksRunOnTheirKeysKindAndStopOnRemove) {
    int pressed = 0;
    int released = 0;
    const auto p = keys().add([&] { ++pressed; }, Kind::Pressed, 124);  // A
    const auto r = keys().add([&] { ++released; }, Kind::Released, 35);  // keypad Enter
    EXPECT_GT(p, 0u);
    // An unknown key number yields id 0, so a valid id is above 0.
    EXPECT_EQ(keys().add([] {}, Kind::Pressed, 9999), 0u);  // no such key
    d().keyPressed(KeyCode::A);
    EXPECT_TRUE(keys().inKeyCode(124));
    d().keyReleased(KeyCode::A);
    EXPECT_FALSE(keys().inKeyCode(124));
    d().keyPressed(KeyCode::ENTER);  // the main Enter is not the keypad's
    d().keyReleased(KeyCode::ENTER);
    d().keyPressed(KeyCode::KP_ENTER);
    d().keyReleased(KeyCode::KP_ENTER);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    // The callbacks capture this test's locals by reference, so they must be gone from the shared
    // instance before the test returns.
    keys().remove(p);
    keys().remove(r);
    d().keyPressed(KeyCode::A);
    EXPECT_EQ(pressed, 1);
}

TEST_F(GlobalKeybordEventTest, ADirectorResetForgetsEveryRegistration) {
    int n = 0;
    keys().add([&] { ++n; }, Kind::Pressed, 28);
    // No id is removed by hand here: the reset alone must drop the callback.
    director().reset();
    d().keyPressed(KeyCode::UP_ARROW);
    EXPECT_EQ(n, 0);
}

}  // namespace
