/*
 * Exercises the event bus by binding lambdas that append to a list of strings, firing events, and
 * comparing the list with the expected order of calls. The tests go through the one shared bus
 * instance and cover argument passing, unbinding, changes made while a Fire is running, one-time
 * bindings and nested fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/global_event.h"
#include "support/engine_fixture.h"

using services::EventArgs;
using services::GlobalEvent;

class GlobalEventTest : public testing_support::EngineTest {
  protected:
    GlobalEvent& bus = GlobalEvent::getInstance();
    std::vector<std::string> calls;
};

TEST_F(GlobalEventTest, FireCallsEveryBindingInOrderWithTheArguments) {
    bus.Bind("e", [&](const EventArgs& a) { calls.push_back("a" + a[0].toText()); });
    const auto h = bus.Bind("e", [&](const EventArgs& a) { calls.push_back("b" + a[1].toText()); });
    bus.Bind("other", [&](const EventArgs&) { calls.push_back("x"); });
    bus.Fire("e", {1, "two"});
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "btwo"}));
    bus.UnBind(h);
    bus.UnBind(h);  // twice is harmless
    // If the second handler were still bound it would append "b" last, so "a3" at the back proves
    // it is gone.
    bus.Fire("e", {3, ""});
    EXPECT_EQ(calls.back(), "a3");
    EXPECT_EQ(bus.bindingCount("e"), 1u);
    bus.Fire("nobody");
}

TEST_F(GlobalEventTest, BindingAndUnbindingInsideAHandler) {
    GlobalEvent::Handle second = 0;
    // Declared before Bind because the lambda captures it by reference and reads the handle once
    // Bind has assigned it.
    GlobalEvent::Handle self = 0;
    self = bus.Bind("e", [&](const EventArgs&) {
        calls.push_back("first");
        // The closure has to survive its own unbinding, since the lines below still use its
        // captures.
        bus.UnBind(self);
        bus.UnBind(second);  // not yet called in this Fire: not called at all
        bus.Bind("e", [&](const EventArgs&) { calls.push_back("late"); });
        bus.Fire("nested");  // other events fire normally
    });
    second = bus.Bind("e", [&](const EventArgs&) { calls.push_back("second"); });
    bus.Bind("nested", [&](const EventArgs&) { calls.push_back("nested"); });
    bus.Fire("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested"}));
    // Both original handlers are gone by now, so this Fire adds just "late".
    bus.Fire("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "late"}));
}

TEST_F(GlobalEventTest, BindOnceAndRecursiveFire) {
    int depth = 0;
    bus.BindOnce("e", [&](const EventArgs&) { calls.push_back("once"); });
    bus.Bind("e", [&](const EventArgs&) {
        calls.push_back("r" + std::to_string(depth));
        // The outer call tests 0 < 1 and fires again; the nested one tests 1 < 1 and stops. "once"
        // has to be unbound before that nested Fire, or it would appear twice.
        if (depth++ < 1) bus.Fire("e");
    });
    bus.Fire("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "r0", "r1"}));
    EXPECT_EQ(bus.bindingCount("e"), 1u);
}

TEST_F(GlobalEventTest, ObjectsTravelAsArguments) {
    struct Goods {
        int id;
    };
    auto g = std::make_shared<Goods>(Goods{42});
    int seen = 0;
    bus.Bind("add", [&](const EventArgs& a) {
        if (auto p = a.at(0).toObject<Goods>()) seen = p->id;
    });
    bus.Fire("add", {engine::Value::object(g)});
    EXPECT_EQ(seen, 42);
}
